/*
 * Breaks level objects apart or pushes them when they are used. Shatter swaps the whole look for a
 * container of loose bodies, pushes them from one centre, and can later shrink and remove them.
 * BreakableElement triggers the break on its first use, BreakableBridge keeps a running count of
 * zombie contacts to decide on slow motion, and PopBox just takes an impulse.
 */
#include "gameplay/elements/Breakables.h"

#include "framework/time/Timer.h"
#include "gameplay/elements/Blast.h"
#include "gameplay/pawns/Pawn.h"
#include "meta/audio/AudioMrg.h"
#include "platform/phone/Haptics.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kShrinkSeconds = 0.3f;
// Longer than the shrink by 0.1 seconds, so the pieces have shrunk away before their container is
// destroyed.
constexpr float kPiecesGoneAfter = 0.4f;

bool IsZombie(const Collision& collision) {
    return Pawn::ZOMBIE_LAYER_MASK.Contains(collision.other.Layer());
}

}  // namespace

void Shatter::Describe(Type<Shatter>& type) {
    type.Field("m_shatterContainer", &Shatter::m_shatterContainer)
        .Field("m_baseContainer", &Shatter::m_baseContainer)
        .Field("m_explosionForce", &Shatter::m_explosionForce)
        .Field("m_explosionRadius", &Shatter::m_explosionRadius)
        .Field("m_explosionOffset", &Shatter::m_explosionOffset)
        .Field("m_useTransform", &Shatter::m_useTransform)
        .Method<float>("Break", [](Shatter& self, float yOffset) { self.Break(yOffset); })
        .Method("Disappear", &Shatter::Disappear);
}

void Shatter::Wake() {
    // Inactive children are included because the pieces can stay switched off until Break.
    m_shatterBodies = m_shatterContainer->GetComponentsInChildren<RigidBody>(Inactive::Include);
}

void Shatter::Break(Vector3 position) {
    m_baseContainer->SetActive(false);
    m_shatterContainer->SetActive(true);
    // With m_useTransform set, the position passed in is ignored.
    const Vector3 center = (m_useTransform ? Owner().Position() : position) + m_explosionOffset;
    for (const Ref<RigidBody> body : m_shatterBodies) {
        if (body) body->AddExplosionForce(m_explosionForce, center, m_explosionRadius);
    }
}

void Shatter::Disappear() {
    for (const Ref<RigidBody> body : m_shatterBodies) {
        // A kill zone may have taken the piece already.
        if (!body) continue;
        Tween::Scale(body->Owner(), 0, kShrinkSeconds).SetEase(Ease::InBack);
        // Removes just the physics body; the object stays to finish its shrink.
        Destroy(body);
    }
    const Delegate<> clear(this, [this] { Destroy(m_shatterContainer); });
    RawTimerHelper::InstantiateTimer(RawTimerType::SCALED, kPiecesGoneAfter, this, clear, false)->Start();
}

void BreakableElement::Describe(Type<BreakableElement>& type) {
    type.Base<Interactible>().Field("m_shatterObject", &BreakableElement::m_shatterObject);
}

void BreakableElement::OnUsed(Vector3 direction) {
    if (UseCount > 0) return;
    Owner().GetComponent<BoxCollider>()->SetEnabled(false);
    // The centre lies two units back along the shot and one up. For an element at the origin and
    // direction (0, 0, 1) that is (0, 1, -2).
    m_shatterObject->Break(Owner().Position() - direction * 2.0f + kUp);
    Haptics::Play(HapticType::MediumImpact);
    AudioMrg::instance->PlaySound(AudioClipPath::split, false);
}

void BreakableBridge::Describe(Type<BreakableBridge>& type) {
    type.Base<Interactible>().Field("m_slowMoParameters", &BreakableBridge::m_slowMoParameters);
}

void BreakableBridge::OnCollisionEnter(const Collision& collision) { m_zombieCount += IsZombie(collision); }

void BreakableBridge::OnCollisionExit(const Collision& collision) { m_zombieCount -= IsZombie(collision); }

void BreakableBridge::OnUsed(Vector3) {
    if (IsHorde(m_zombieCount)) SingletonHelper::Get<SlowmoManager>()->SlowMo(m_slowMoParameters);
}

void PopBox::Describe(Type<PopBox>& type) {
    type.Base<Interactible>().Field("m_impactForce", &PopBox::m_impactForce);
}

void PopBox::OnUsed(Vector3 direction) {
    // UseCount is not checked, so each use pushes again; a zero direction adds nothing.
    Owner().GetComponent<RigidBody>()->AddForce(direction * m_impactForce, ForceMode::Impulse);
}

}  // namespace kavrel
