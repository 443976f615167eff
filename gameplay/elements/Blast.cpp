/*
 * Applies one explosion to what physics finds in a sphere around a source object. SetOff gathers
 * the colliders and passes those not on the source to Reach, which tells an element, hurts and
 * throws a zombie, or knocks down another pawn that is near enough. The tally of zombie hits then
 * picks slow motion and the haptic.
 */
#include "gameplay/elements/Blast.h"

#include "gameplay/elements/Interactible.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/phone/Haptics.h"
#include "platform/physics/Physics.h"

namespace kavrel {
namespace {

Ref<Pawn> PawnOf(const Collider& collider) {
    if (!collider.Body() || !Pawn::PAWN_MASK.Contains(collider.Layer())) return {};
    return collider.Owner().GetComponentInParent<Pawn>();
}

void Hurt(Pawn& zombie, const Blast& blast, Vector3 center) {
    // The push depends on TakeDamage returning true; otherwise the ragdoll is left alone.
    if (!zombie.TakeDamage(static_cast<float>(blast.damage), false, true)) return;
    zombie.RagdollBodies()[0]->AddExplosionForce(blast.force.Sample(), center + blast.forceOffset,
                                                 blast.forceRadius, blast.upward);
}

/// True when the collider is a zombie's.
bool Reach(const Collider& collider, const Blast& blast, Vector3 center) {
    const Ref<Pawn> pawn = PawnOf(collider);
    if (!pawn) {
        if (const auto element = collider.Owner().GetComponent<Interactible>())
            element->OnExplosionReceived(center);
        return false;
    }
    if (pawn->GetTeam() == Team::ZOMBIE) {
        Hurt(*pawn, blast, center);
        return true;
    }
    if (Distance(collider.Owner().Position(), center) < blast.survivorRadius) pawn->Fall();
    return false;
}

}  // namespace

bool IsHanging(Ref<RigidBody> body) { return body && HasAny(body->Frozen(), Freeze::Position); }

void Blast::SetOff(const SceneObject& source) const {
    const Vector3 center = source.Position();
    std::array<Ref<Collider>, kMostColliders> buffer;
    int zombies = 0;
    // maxColliders must not exceed kMostColliders, since first() may not reach past the buffer.
    for (const Ref<Collider> collider :
         Physics::OverlapSphere(center, radius, std::span(buffer).first(maxColliders), layers)) {
        if (&collider->Owner() != &source) zombies += Reach(*collider, *this, center);
    }
    // Four zombies caught by three colliders each count as 12, past the horde limit of 10.
    if (IsHorde(zombies)) SingletonHelper::Get<SlowmoManager>()->SlowMo(slowMotion);
    Haptics::Play(IsHorde(zombies) ? HapticType::MediumImpact : HapticType::SoftImpact);
}

}  // namespace kavrel
