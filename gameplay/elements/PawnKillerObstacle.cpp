/*
 * Makes a heavy obstacle hurt what it hits. OnCollisionEnter filters the touch, and the first that
 * passes goes to Shock, which runs a Blast, plays a pooled effect and clears m_canShock. Later
 * touches go to Crush, which acts for bricks alone. TuningOf supplies the numbers for both from
 * Dosage by obstacle type, and Start separately flips a ball's texture in mirrored levels.
 */
#include "gameplay/elements/PawnKillerObstacle.h"

#include "framework/debug/Performance.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/elements/Blast.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr int kPooledEffects = 3;
// Must stay within Blast::kMostColliders, 200, the size of the buffer it is cut from.
constexpr size_t kMostColliders = 100;
constexpr float kUpward = 5;
constexpr float kMarkerSeconds = 10;

// TuningOf fills this by position, so the order of the fields must match its lists.
struct Tuning {
    int damage = 0;
    Ranged<float> force;
    float explosionRadius = 0;
    float impactRadius = 0;
    float survivorRadius = 0;
};

Tuning TuningOf(ObstacleType type) {
    using D = Dosage;
    switch (type) {
        case ObstacleType::Ball:
            return {D::BallExplosionDamage, D::BallExplosionForce, D::BallExplosionRadius,
                    D::BallImpactRadius, D::BallImpactSurvivorRadius};
        case ObstacleType::Log:
            return {D::LogExplosionDamage, D::LogExplosionForce, D::LogExplosionRadius, D::LogImpactRadius,
                    D::LogImpactSurvivorRadius};
        case ObstacleType::Billboard:
            return {D::BillboardExplosionDamage, D::BillboardExplosionForce, D::BillboardExplosionRadius,
                    D::BillboardImpactRadius, D::BillboardImpactSurvivorRadius};
        case ObstacleType::Brick:
            return {D::BrickExplosionDamage, D::BrickExplosionForce, D::BrickExplosionRadius,
                    D::BrickImpactRadius, D::BrickImpactSurvivorRadius};
        case ObstacleType::LargeBrick:
            return {D::LargeBrickExplosionDamage, D::LargeBrickExplosionForce, D::LargeBrickExplosionRadius,
                    D::LargeBrickImpactRadius, D::LargeBrickImpactSurvivorRadius};
    }
    // Reached for a value outside the enum: zero damage and zero radii.
    return {};
}

/// The effect runs this itself, since the obstacle may be gone before it ends.
Routine PlayAndReturn(Ref<ParticleSystem> original, Ref<ParticleSystem> effect) {
    // Play comes first, or the loop could find the effect idle and hand it back at once.
    effect->Play();
    while (effect->IsPlaying()) co_await Wait::NextFrame();
    MasterPool::ReturnObject(original, effect);
}

constexpr std::array kMirroredProperties{ShaderProperties::MainTexScale};

}  // namespace

void PawnKillerObstacle::Describe(Type<PawnKillerObstacle>& type) {
    type.Field("m_layerMask", &PawnKillerObstacle::m_layerMask)
        .Field("m_impactFX", &PawnKillerObstacle::m_impactFX)
        .Field("m_slowMoParameters", &PawnKillerObstacle::m_slowMoParameters)
        .Field("m_obstacleType", &PawnKillerObstacle::m_obstacleType)
        .Field("m_explosionOffset", &PawnKillerObstacle::m_explosionOffset)
        .Field("m_body", &PawnKillerObstacle::m_body)
        .Field("m_canExplodeIfBodyFrozen", &PawnKillerObstacle::m_canExplodeIfBodyFrozen)
        .Field("m_canShock", &PawnKillerObstacle::m_canShock);
}

void PawnKillerObstacle::Wake() {
    // This pool is not circular, so PlayAndReturn hands each effect back when it has finished.
    MasterPool::RegisterObject(m_impactFX, /*isCircular=*/false, kPooledEffects);
}

void PawnKillerObstacle::Start() {
    if (m_obstacleType != ObstacleType::Ball || !IsLevelMirrored()) return;
    // Lettering on a ball must still read in the mirrored picture.
    const Ref<MeshRenderer> renderer = Owner().GetComponentInChildren<MeshRenderer>();
    renderer->Require(kMirroredProperties);
    Material& material = renderer->OwnMaterial();
    // Without a stored scale this falls back to 1 on both axes, which becomes (-1, 1); a stored
    // (2, 3) becomes (-2, 3).
    const Vector2 scale = material.Find(ShaderProperties::MainTexScale).value_or(Vector4(1));
    material.SetVector(ShaderProperties::MainTexScale, {-scale.x, scale.y, 0, 0});
}

void PawnKillerObstacle::OnCollisionEnter(const Collision& collision) {
    // Unless the flag allows it, a touch while hanging is ignored, which saves the one blast for
    // the fall.
    if (!m_canExplodeIfBodyFrozen && IsHanging(m_body)) return;
    if (!m_layerMask.Contains(collision.other.Layer())) return;
    if (!m_canShock) return Crush(collision.other);
    // The contact point places the effect; the blast itself is centred on the obstacle.
    Shock(collision.point);
    // The blast hurts the zombies round it, but only knocks a survivor over, and the one the brick lands on
    // touches it for as long as it lies there, with no new touch to crush it. That survivor would carry all
    // the brick's weight, and be pressed through the floor.
    const Ref<Pawn> landedOn = collision.other.Owner().GetComponent<Pawn>();
    // Shock has cleared m_canShock by now, so this is the same crush that later touches get. Crush
    // itself turns away obstacles that are not bricks.
    if (landedOn && landedOn->GetTeam() != Team::ZOMBIE) Crush(collision.other);
}

void PawnKillerObstacle::Shock(Vector3 contact) {
    const Tuning tuning = TuningOf(m_obstacleType);
    GizmosHelper::AddSphere(Owner().Position(), tuning.impactRadius, {0, 0, 1}, kMarkerSeconds);
    // Two radii are at work: impactRadius decides which colliders are found, and explosionRadius
    // is doubled for the force. With 2 and 3, colliders within 2 are found and the force radius is
    // 6.
    const Blast blast{.layers = m_layerMask,
                      .maxColliders = kMostColliders,
                      .radius = tuning.impactRadius,
                      .survivorRadius = tuning.survivorRadius,
                      .damage = tuning.damage,
                      .force = tuning.force,
                      .forceOffset = m_explosionOffset,
                      .forceRadius = 2 * tuning.explosionRadius,
                      .upward = kUpward,
                      .slowMotion = m_slowMoParameters};
    blast.SetOff(Owner());
    const Ref<ParticleSystem> effect = MasterPool::SpawnObject(m_impactFX, contact, kNoRotation);
    effect->StartRoutine(PlayAndReturn(m_impactFX, effect));
    m_canShock = false;
    // A billboard gets no more touches on this collider once its blast is done.
    if (m_obstacleType == ObstacleType::Billboard) Owner().GetComponent<Collider>()->SetEnabled(false);
}

void PawnKillerObstacle::Crush(const Collider& other) const {
    if (m_obstacleType != ObstacleType::Brick && m_obstacleType != ObstacleType::LargeBrick) return;
    // Looks at the touched object alone, not its parents as Blast does, and deals the full damage
    // again at each new touch.
    if (const Ref<Pawn> pawn = other.Owner().GetComponent<Pawn>()) {
        pawn->TakeDamage(static_cast<float>(TuningOf(m_obstacleType).damage), false, true);
    }
}

}  // namespace kavrel
