// How a pawn is hurt, and what is left of it.

#include "framework/pools/MasterPool.h"
#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/effects/PawnEffects.h"
#include "gameplay/guns/LaserLogic.h"
#include "gameplay/hud/PlusOneFX.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/phone/Haptics.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

/// The ragdoll's bodies that a balloon may carry.
constexpr std::array BALLOON_MASK{2, 4, 7, 8, 5, 10};
/// Just short of gravity, so that the balloon's own pull decides.
constexpr float kBalloonBuoyancy = 9;
// Measured on the ragdoll timer, which runs at its own speed: a corpse lasts 3 seconds at speed 1
// and 1.5 at speed 2.
constexpr float kCorpseSeconds = 3;
// Taken once for each full charge, so a pawn with a life of 1 falls to the second.
constexpr float kLaserDamage = 0.5f;
// Taken each time the fire passes its kill duration: a life of 1 lasts six scorches, at 0.9 in
// all, and ends with the seventh.
constexpr float kFireDamage = 0.15f;
/// Spares a pawn that is spawned within a fall zone's reach.
constexpr float kFallGraceSeconds = 0.4f;

}  // namespace

// A ragdoll takes no more shots, so a death is not counted or cut twice. Bullets and balloons hurt
// at once, while fire and laser only feed a charge that hurts when it is full.
void Pawn::OnShot(ShotType shotType, bool isHeadShot) {
    if (m_inRagdoll || !IsActiveAndEnabled()) return;
    switch (shotType) {
        case ShotType::RAYCAST: TakeDamage(isHeadShot ? 2 : 1, isHeadShot, true); break;
        case ShotType::BALLOON:
            // Only a killing shot ties the balloon, because it is the ragdoll's bodies that carry
            // it. A pawn with a life of 2 takes the first balloon as plain damage.
            if (TakeDamage(1, isHeadShot, true)) TieToBalloon();
            break;
        case ShotType::FIRE: ApplyFire(Time::RealDelta()); break;
        case ShotType::LASER:
            m_effectType = EffectType::LASER;
            if (m_effectDuration < Dosage::LaserKillDuration) m_effectDuration += Time::RealDelta();
            UpdateLaserDamage();
            break;
    }
}

bool Pawn::TakeDamage(float amount, bool isHeadShot, bool updateMaterialOnDeath) {
    Life -= amount;
    // A life of exactly 0 counts as dead.
    if (Life > 0) return false;
    Die(false, updateMaterialOnDeath, isHeadShot);
    return true;
}

void Pawn::OnFallTrigger() {
    // The lobby waives the grace period, but not the exemptions for climbers and invulnerable
    // pawns.
    if (m_inRagdoll || m_isClimbing || SpawnType == SpawnType::CLIMB || m_invulnerable) return;
    if (m_lifetime >= kFallGraceSeconds || GameState() == NEGameState::LOBBY) Die(true, true, false);
}

void Pawn::Die(bool isFalling, bool updateMaterial, bool isHeadShot) {
    // Drops any overshoot: a headshot on a life of 1 would otherwise leave -1.
    Life = 0;
    SetRagdollEnabled(true, isFalling, updateMaterial, isHeadShot);
}

void Pawn::SetRagdollEnabled(bool isEnabled, bool isFalling, bool updateMaterial, bool isHeadShot) {
    // A repeated call ends here, so the score effect and the removal from the crowd happen once
    // per death. The flag is also set before the renderer is chosen below, and from then on
    // `UpdateInstancingMode` refuses to bring instancing back.
    if (std::exchange(m_inRagdoll, isEnabled) == isEnabled) return;
    if (isEnabled) {
        // First, while the renderer that was on show can still say how it stood.
        m_animator->ApplyPose();
        if (updateMaterial) WearDeadMaterial();
        UpdateInstancingMode(InstancingMode::FORCE_OFF, false);
    }
    // A falling pawn keeps its capsule, its gravity and its animator; it counts as a ragdoll, yet
    // its limbs are not let loose.
    if (!isFalling) SwapBodyForRagdoll(isEnabled);
    if (!isEnabled) return;

    if (m_team == Team::ZOMBIE && !m_invulnerable) {
        SingletonHelper::Get<PlusOneFXManager>()->SpawnFXAtWorldPos(HeadPosition(), isHeadShot);
    }
    // A climb still under way would go on moving the dead pawn.
    m_climbTween.Kill();
    Crowd().RemovePawnInTeam(*this);
}

void Pawn::SwapBodyForRagdoll(bool ragdoll) {
    // The limbs take over the body's speed before it turns kinematic below, so the corpse carries
    // on the way the pawn was moving.
    for (const Ref<RigidBody> limb : m_ragdollRigidbodies) limb->velocity = m_body->velocity;
    m_animator->SetEnabled(!ragdoll);
    m_skeletonRoot->SetActive(ragdoll);
    // The capsule and the trigger give way to the limbs' own colliders, and come back when the
    // ragdoll ends.
    m_mainCollider->SetEnabled(!ragdoll);
    m_mainTrigger->SetEnabled(!ragdoll);
    m_body->useGravity = !ragdoll;
    m_body->SetDetectCollisions(!ragdoll);
    m_body->SetKinematic(ragdoll);
}

void Pawn::StepRagdoll() {
    m_ragdollTimer += Time::kStep * m_ragdollTimerSpeed;
    // Going out of sight ends a corpse early only if it has been marked for that. Returning here
    // also keeps the balloon's forces off a pawn that has just gone back.
    if (m_ragdollTimer > kCorpseSeconds || (!m_isVisible && m_canDespawnOutOfCamera)) return Unspawn();
    if (m_effectType != EffectType::BALLOON) return;

    // Every limb is made nearly weightless, and then one of them gets the skin's extra pull, so
    // the body hangs from that limb.
    for (const Ref<RigidBody> limb : m_ragdollRigidbodies)
        limb->AddForce(kUp * kBalloonBuoyancy, ForceMode::Acceleration);
    const Ref<RigidBody> carried = m_ragdollRigidbodies.at(BALLOON_MASK.at(m_balloonLimbIndex));
    carried->AddForce(kUp * Crowd().GetCurrentSkin()->BalloonForce, ForceMode::Acceleration);
}

// The type and the index are set together, since `StepRagdoll` reads the index for any balloon and
// -1 would make `at` throw. The index is a place in the mask, not a body: 3 stands for body 8. As
// the mask goes up to 10, the ragdoll needs at least 11 bodies.
void Pawn::TieToBalloon() {
    m_effectType = EffectType::BALLOON;
    m_balloonLimbIndex = Random::Range(0, static_cast<int>(BALLOON_MASK.size()));
    SceneObject& limb = m_ragdollRigidbodies.at(BALLOON_MASK.at(m_balloonLimbIndex))->Owner();
    MasterPool::SpawnObject(PawnEffects().BalloonFX, Owner().Position(), kNoRotation)->OnSpawn(this, limb);
}

/// A beam's effect fades in every frame that does not feed it, until a fire takes hold and feeds itself.
void Pawn::UpdateEffect() {
    // Kept from before the fade, which may reset the type to NONE. A fire that has just died out
    // thus still reaches `UpdateFireDamage`, which makes the pawn whole again at duration 0.
    const EffectType effect = m_effectType;
    if (effect == EffectType::BALLOON) return;
    if (effect == EffectType::FIRE && m_effectDuration >= Dosage::FireHoldDuration) {
        m_effectDuration += Time::Delta();
    } else if (m_effectDuration <= m_lastEffectDuration) {
        m_effectDuration -= Time::Delta();
    }
    // A pawn without any effect passes here too: it dips below 0 and is put back to NONE and 0.
    if (m_effectDuration < 0) {
        m_effectType = EffectType::NONE;
        m_effectDuration = 0;
    }
    effect == EffectType::FIRE ? UpdateFireDamage() : UpdateLaserDamage();
}

void Pawn::UpdateLaserDamage() {
    if (m_effectDuration < Dosage::LaserKillDuration || m_inRagdoll) return;
    // The next hit needs a whole new charge.
    m_effectDuration = 0;
    Haptics::Play(HapticType::LightImpact);
    if (TakeDamage(kLaserDamage, false, true)) CutInTwo();
}

// The halves copy the skeleton's pose, so they must be made before the pawn is unspawned. Dying
// has already posed the skeleton as the pawn was last shown.
void Pawn::CutInTwo() {
    const QSkinItem& skin = *Crowd().GetCurrentSkin();
    for (const Ref<HalfCorpse> prefab : {skin.TopPrefab, skin.BottomPrefab}) {
        HalfCorpse& half = HalfCorpse::Spawn(prefab, Owner().Position(), m_characterTransform->Rotation());
        half.TakePose(*m_skeletonRoot);
        half.BlowAwayFrom(Owner().Position());
    }
    Unspawn();
}

void Pawn::ApplyFire(float amount) {
    // Only the first touch of fire changes the material and spawns the flames; later ones just add
    // heat.
    if (std::exchange(m_effectType, EffectType::FIRE) != EffectType::FIRE) {
        m_meshRenderer->material = Crowd().GetCurrentSkin()->DissolveMaterial;
        MasterPool::SpawnObject(PawnEffects().InFireFX, Owner().Position(), kNoRotation)->OnSpawn(this);
        ChangeRenderer(false);
    }
    // Heat counts in full up to the hold duration and is scaled from there to the kill duration.
    // Beyond that the beam adds nothing, and only the fire's own growth in `UpdateEffect` goes on.
    if (m_effectDuration < Dosage::FireHoldDuration) {
        m_effectDuration += amount;
    } else if (m_effectDuration < Dosage::FireKillDuration) {
        m_effectDuration += Dosage::FireHoldMultiplier * amount;
    }
    UpdateFireDamage();
}

void Pawn::UpdateFireDamage() {
    // Runs backwards, from 1 for an unburnt pawn to 0 at the dissolve duration; halfway there it
    // is 0.5.
    SetDissolve(InverseLerp(Dosage::FireDissolveDuration, 0, m_effectDuration));
    if (m_effectDuration < Dosage::FireHoldDuration) return;

    UpdateInstancingMode(InstancingMode::FORCE_OFF, false);
    // The flag lets the factor in once; applied on every call, it would soon bring the pawn to a
    // standstill.
    if (!std::exchange(m_slowedByFire, true)) m_speed *= Dosage::FireSpeedMultiplier;
    // A living pawn is set back to the hold duration by each scorch. A ragdoll is not, so its fire
    // burns on until it has dissolved and is unspawned.
    if (m_effectDuration > Dosage::FireKillDuration && !m_inRagdoll) Scorch();
    if (m_effectDuration > Dosage::FireDissolveDuration) Unspawn();
}

void Pawn::Scorch() {
    m_effectDuration = Dosage::FireHoldDuration;
    // The dead material is left out, as it would replace the one that is dissolving.
    if (!TakeDamage(kFireDamage, false, false)) return;
    // A whole crowd burns at once, and would otherwise make one long buzz.
    if (FireLogic::TimeSinceLastHaptic <= Random::Range(0.08f, 0.1f)) return;
    Haptics::Play(HapticType::LightImpact);
    FireLogic::TimeSinceLastHaptic = 0;
}

}  // namespace kavrel
