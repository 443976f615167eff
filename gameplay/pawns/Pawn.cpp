/*
 * Carries a pawn through its life: out of a pool or a level, from team to team on contact, and
 * back. OnEnable clears what the last use left, SetupPawn or the authored team sets the pawn up,
 * and OnDisable restores its body. OnCollisionEnter sorts contacts into bites, recruiting and
 * piling up. The first two lead to UpdateTeam, which may put a clone in the pawn's place, so
 * callers must go on with the pawn it returns. The crowd manager holds the teams and is told of
 * each pawn that leaves or joins.
 */
#include "gameplay/pawns/Pawn.h"

#include "framework/core/ApplicationHelper.h"
#include "framework/pools/MasterPool.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/effects/LoadAniTexture.h"
#include "gameplay/hud/HealthBarUI.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "gameplay/pawns/WayPoint.h"
#include "kit/animation/AnimatorParameters.h"
#include "kit/effects/ShaderProperties.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/physics/Physics.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// Indexed by Team as an int, so the order must follow that enum.
constexpr int LAYER_FOR_TEAM[] = {Pawn::SURVIVOR_LAYER, Pawn::ZOMBIE_LAYER, Pawn::NEUTRAL_LAYER};
// Indexed by SizeIndex: 0 is an ordinary pawn, 1 and 2 are mini-bosses. A larger index makes at()
// throw.
constexpr std::array SCALE_FOR_SIZE{1.0f, 2.5f, 5.0f};
constexpr float kRadius = 0.22f;
constexpr float kMiniBossRadius = 0.4f;
/// Less than the weakest shot takes.
constexpr float kOrdinaryLife = 0.1f;
/// Deep enough that whoever touches it knows it is not one of the pile.
constexpr int kVictimDepth = 10000;

/// Makes a collider that is on report its contacts anew.
void Retouch(Collider& collider) {
    if (!collider.IsEnabled()) return;
    collider.SetEnabled(false);
    collider.SetEnabled(true);
}

/// Its health bar flashes it too.
constexpr std::array kLooks{ShaderProperties::Dissolve, ShaderProperties::HitTime};

}  // namespace

void Pawn::Describe(Type<Pawn>& type) {
    type.Field("m_team", &Pawn::m_team)
        .Field("m_meshRenderer", &Pawn::m_meshRenderer)
        .Field("m_animInstancing", &Pawn::m_animInstancing)
        .Field("m_skeletonRoot", &Pawn::m_skeletonRoot)
        .Field("m_ragdollRigidbodies", &Pawn::m_ragdollRigidbodies)
        .Field("m_animator", &Pawn::m_animator)
        .Field("m_mainCollider", &Pawn::m_mainCollider)
        .Field("m_mainTrigger", &Pawn::m_mainTrigger)
        .Field("m_animationCollider", &Pawn::m_animationCollider)
        .Field("m_characterTransform", &Pawn::m_characterTransform)
        .Field("m_headCollider", &Pawn::m_headCollider)
        .Field("preventInstancing", &Pawn::preventInstancing)
        .Field("m_spawnType", &Pawn::SpawnType)
        .Field("m_overrideWayPoint", &Pawn::OverrideWayPoint)
        .Field("m_skinmeshRenderer_new", &Pawn::m_skinmeshRenderer_new)
        .Field("m_meshRenderer_new", &Pawn::m_meshRenderer_new)
        .Field("loadAniTexture", &Pawn::loadAniTexture);
}

Ref<Pawn> Pawn::Of(const Collider& collider) { return collider.Owner().GetComponentInParent<Pawn>(); }

bool Pawn::IsSurvivorBody(const Collider& collider) {
    return !collider.IsTrigger() && collider.Layer() == SURVIVOR_LAYER;
}

Ref<Pawn> Pawn::Spawn(Team team, Vector3 position, Ref<WayPoint> firstWaypoint, int sizeIndex) {
    const Ref<Pawn> prefab = Crowd().GetPrefabForTeam(team);
    const Ref<Pawn> pawn = MasterPool::SpawnObject(prefab, position, kNoRotation);
    // OnDisable needs it for the rest pose, and Unspawn to return the pawn to the right pool.
    pawn->OriginalPrefab = prefab;
    pawn->SetupPawn(team, firstWaypoint, sizeIndex);
    return pawn;
}

Vector3 Pawn::HeadPosition() const { return m_headCollider->Owner().Position(); }

void Pawn::OnCreated() {
    m_animator->Require(PawnAnimator::kAll);
    m_meshRenderer->Require(kLooks);
}

void Pawn::Wake() {
    m_body = Owner().GetComponent<RigidBody>();
    // These draws belong to the object, not to one spawn: ResetState leaves them alone, so a
    // reused pawn keeps them.
    m_helpFXCounter = Random::Range(1.0f, 4.0f);
    m_canDespawnOutOfCamera = Random::Value() < Dosage::DeadBodyDespawnChanceOutOfCamera;
    m_ragdollTimerSpeed = Random::Range(0.8f, 1.0f);
    m_animInstancing->OnPrepared.Add(this, &Pawn::InitQualityMode);
}

void Pawn::OnEnable() {
    ResetState();
    m_animator->Reset();
    m_animator->SetFloat(PawnAnimator::AnimStateTime, Random::Value());
    m_animator->SetInt(PawnAnimator::SpawnType, static_cast<int>(SpawnType));
    ResetRenderers();
    ResetBody();

    // A pawn that is part of a level has no spawner to set it up.
    if (Owner().Parent()) {
        UpdateTeam(m_team, true, true, true);
        m_updatedPhysicsThisFrame = true;
    }
    // Must follow ResetBody, which would cut the full freeze set here back to rotation alone.
    if (SpawnType != SpawnType::DEFAULT) HoldUntilWoken();
    // Comes last because HoldUntilWoken takes m_currentDir from the rotation the pawn was placed
    // with.
    Owner().SetRotation(kNoRotation);
}

void Pawn::ResetState() {
    m_offset = Random::InUnitCircle();
    m_lastWayPoint = m_targetWayPoint = {};
    m_targetsInRange.clear();
    m_lastClosestOverride = {};
    m_recheckNextWayPointTimer = m_runTimer = m_timeSinceTargetChange = m_timeBeforeSlowmo = 0;
    m_speed = m_currentSpeed = m_lifetime = m_ragdollTimer = 0;
    m_wakeUpTime = 1;
    m_animationBlockType =
        SpawnType == SpawnType::DEFAULT ? AnimationBlockType::NONE : AnimationBlockType::SPAWNING;
    m_isSleeping = m_isClimbing = m_hasReachedSlowmoWaitTrigger = m_invulnerable = false;
    m_isVisible = m_canRotate = true;

    MaxLife = Life = kOrdinaryLife;
    m_inRagdoll = m_slowedByFire = m_isFocusingLastSurvivor = false;
    m_effectType = EffectType::NONE;
    m_effectDuration = m_lastEffectDuration = 0;
    // For the contact depth, -1 means no link to the last survivor yet; OnCollisionEnter tests for
    // it.
    m_balloonLimbIndex = m_lastSurvivorContactDepth = -1;
}

void Pawn::ResetBody() {
    m_body->SetFrozen(Freeze::Rotation);
    m_body->interpolate = true;
    m_body->velocity = kZero;
    SwapBodyForRagdoll(false);
}

void Pawn::HoldUntilWoken() {
    m_mainCollider->SetEnabled(false);
    m_mainTrigger->SetEnabled(false);
    m_animationCollider->SetActive(true);
    m_body->SetFrozen(Freeze::All);
    m_currentDir = Owner().Forward();
    if (SpawnType != SpawnType::CLIMB) return;

    // A wall spawner's pawn keeps the offset it has. For others it is the way climbed in the
    // sampled time: at a speed of, say, 2 for 1.5 seconds, the pawn starts 3 units back along its
    // climb direction.
    if (!IsBeingSpawnedByWallSpawner)
        ZombieClimbOffset = kWallClimbSpeed * Dosage::TimeForZombieClimbing->Sample();
    Owner().SetPosition(Owner().Position() - ZombieClimbDirection * ZombieClimbOffset);
    m_animator->SetFloat(PawnAnimator::ZombieClimbingOffset, Random::Value());
}

void Pawn::OnDisable() {
    ResetDefaultBonePos();
    // OnEnable reads SpawnType and the climb settings, so they must be set before the pawn is
    // enabled. They are cleared on the way out because ResetState would wipe them too soon.
    SpawnType = SpawnType::DEFAULT;
    OverrideWayPoint = {};
    IsBeingSpawnedByWallSpawner = false;
    ZombieClimbDirection = kUp;
    m_animationCollider->SetActive(false);
    m_skeletonRoot->SetActive(false);
    Owner().SetLocalScale(kOne);
    if (std::exchange(SizeIndex, 0) > 0) m_mainCollider->SetRadius(kRadius);
    m_climbTween.Kill();
    m_speedTween.Kill();
    for (const Ref<RigidBody> limb : m_ragdollRigidbodies) limb->velocity = limb->angularVelocity = kZero;
}

void Pawn::ResetDefaultBonePos() {
    if (ApplicationHelper::IsQuitting || !OriginalPrefab) return;
    InternalResetDefaultBonePos(*OriginalPrefab->m_skeletonRoot, *m_skeletonRoot);
}

void Pawn::InternalResetDefaultBonePos(const SceneObject& source, SceneObject& target) {
    target.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    // Bones are paired by child index, not by name, so both skeletons need the same order.
    // Children that one side lacks are passed over.
    const size_t count = std::min(source.Children().size(), target.Children().size());
    for (size_t i = 0; i < count; ++i) InternalResetDefaultBonePos(source.Child(i), target.Child(i));
}

void Pawn::SetupPawn(Team team, Ref<WayPoint> firstWaypoint, int sizeIndex) {
    SetupWayPoint(firstWaypoint, true);
    if (sizeIndex > 0) {
        // Set before UpdateTeam, since DrawSpeed and JoinLayerOf read it for a mini-boss's speed
        // and layer.
        SizeIndex = sizeIndex;
        Owner().SetLocalScale(Vector3(SCALE_FOR_SIZE.at(sizeIndex)));
        MaxLife = Life = static_cast<float>(Dosage::MiniBossLife.GetValue(LevelIndex()));
        // Placed after the scaling, so that HeadPosition gives the head of the enlarged pawn.
        MasterPool::SpawnObject(PawnEffects().HealthBarUI, HeadPosition(), kNoRotation)->OwnerPawn = this;
        UpdateInstancingMode(InstancingMode::FORCE_OFF, false);
        m_mainCollider->SetRadius(kMiniBossRadius);
    }
    UpdateTeam(team, true, true, true);
}

Ref<Pawn> Pawn::UpdateTeam(Team team, bool isInitialSetup, bool changeAppearance, bool changeMaterial) {
    if (!isInitialSetup) {
        if (team == m_team) return this;
        // The pawn leaves its old team while m_team still names it; UpdateTeamInternal adds it to
        // the new one once JoinLayerOf has changed m_team.
        Crowd().RemovePawnInTeam(*this);
    }
    // A clone is made only for a pawn that turns zombie in play under a skin that replaces the
    // model. Other changes keep the same object.
    const bool replaced = changeAppearance && !isInitialSetup && team == Team::ZOMBIE &&
                          Crowd().GetCurrentSkin()->SkinConverionType == SkinConversionType::REPLACE;
    Pawn& standing = replaced ? *CreateCloneWithTeam(team) : *this;
    if (changeAppearance) standing.WearTeamMaterial(team);
    standing.UpdateTeamInternal(team, isInitialSetup);
    if (replaced) {
        // Goes before Unspawn, so that a removal from the team there meets the new m_team and not
        // the team already left above.
        JoinLayerOf(team);
        Unspawn();
    }
    standing.WearLowQualityMaterial(team, changeMaterial);
    return standing;
}

void Pawn::UpdateTeamInternal(Team team, bool isInitialSetup) {
    // Goes before Retouch, which leaves a disabled collider alone, so a new zombie's trigger stays
    // off.
    if (team == Team::ZOMBIE) m_mainTrigger->SetEnabled(false);
    if (!isInitialSetup) {
        // Neighbours already touching would raise no new contact after the change of team, so they
        // are made to enter again.
        Retouch(*m_mainTrigger);
        Retouch(*m_mainCollider);
        m_targetsInRange.clear();
    }
    m_animator->SetBool(PawnAnimator::IsZombie, team == Team::ZOMBIE);
    if (team != Team::STUCK_SURVIVOR) {
        DrawSpeed(team);
    } else if (isInitialSetup) {
        const Vector2 facing = Random::InUnitCircle();
        m_currentDir = {facing.x, 0, facing.y};
    }
    JoinLayerOf(team);
    Crowd().AddPawnInTeam(*this);
}

void Pawn::DrawSpeed(Team team) {
    const bool zombie = team == Team::ZOMBIE;
    const auto& range = (zombie ? Dosage::SpeedZombie : Dosage::SpeedSurvivor).GetValue();
    m_speedFactor = zombie ? Dosage::SpeedFactorZombieOverLevel.GetValue(LevelIndex()) *
                                 Dosage::AutoBalanceZombieSpeedFactor.GetValue(Crowd().LevelDifficulty)
                           : Dosage::SpeedFactorSurvivorOverLevel.GetValue(LevelIndex());
    m_speed = Random::Range(range.min * m_speedFactor, range.max * m_speedFactor);
    // With a range of 4 to 6 and a factor of 1, a speed of 5 gives 1 + 0.5 * 0.15 = 1.075 for a
    // survivor and 1.275 for a zombie.
    m_animator->SetFloat(
        PawnAnimator::AnimSpeed,
        (zombie ? 1.2f : 1) + InverseLerp(range.min, range.max, m_speed) * 0.15f * m_speedFactor);
    // Applied after AnimSpeed is set, so the mini-boss factor changes the movement but not the
    // animation rate.
    if (zombie && SizeIndex > 0) {
        m_speedFactor *= Dosage::MiniBossSpeedFactor;
        m_speed *= Dosage::MiniBossSpeedFactor;
    }
}

void Pawn::JoinLayerOf(Team team) {
    m_team = team;
    Owner().SetLayer(SizeIndex > 0 ? BOSS_LAYER : LAYER_FOR_TEAM[static_cast<int>(team)]);
    m_animationCollider->SetLayer(ANIMATION_LAYER);
}

Ref<Pawn> Pawn::CreateCloneWithTeam(Team team) {
    const Ref<Pawn> prefab = Crowd().GetPrefabForTeam(team);
    Pawn& copy = *MasterPool::RetrieveObject(prefab);
    copy.m_team = team;
    copy.OriginalPrefab = prefab;
    copy.Owner().SetPosition(Owner().Position());
    // Enabling runs OnEnable, whose ResetState clears the offset, last waypoint, lifetime and
    // contact depth. State copied before this line would be lost, so the copying follows it.
    copy.Owner().SetActive(true);

    copy.m_currentDir = m_currentDir;
    copy.m_characterTransform->SetRotation(m_characterTransform->Rotation());
    copy.m_lastWayPoint = m_lastWayPoint;
    copy.m_offset = m_offset;
    copy.m_isClimbing = m_isClimbing;
    copy.m_lifetime = m_lifetime;
    copy.m_currentTargetPoint = m_currentTargetPoint;
    copy.m_lastSurvivorContactDepth = m_lastSurvivorContactDepth;
    copy.m_animationBlockType = m_animationBlockType;
    copy.m_body->SetFrozen(m_body->Frozen());
    copy.m_body->useGravity = m_body->useGravity;
    copy.m_body->velocity = m_body->velocity;
    // Otherwise the crowd would keep pointing at the pawn that UpdateTeam is about to unspawn.
    if (Crowd().LastSurvivor == this) Crowd().LastSurvivor = copy;
    CopyLooksTo(copy);
    return copy;
}

void Pawn::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.other.Layer();
    // After game over, a zombie with no contact depth yet also reacts to pawns on other layers, so
    // that it can join the pile.
    const bool joinsPile =
        m_team == Team::ZOMBIE && m_lastSurvivorContactDepth == -1 && GameState() == NEGameState::GAMEOVER;
    if (m_inRagdoll || (layer != SURVIVOR_LAYER && layer != NEUTRAL_LAYER && !joinsPile)) return;
    const Ref<Pawn> other = Of(collision.other);
    if (!other || other->m_inRagdoll) return;

    if (layer == NEUTRAL_LAYER) {
        Recruit(*other);
    } else if (layer == SURVIVOR_LAYER) {
        if (m_team == Team::ZOMBIE) Bite(*other);
    } else {
        JoinPile(*other);
    }
}

void Pawn::Bite(Pawn& survivor) {
    // A pawn already turned is not bitten again. Invulnerability alone does not spare a survivor;
    // the end game camera must be active too.
    if (survivor.m_team == Team::ZOMBIE || (survivor.m_invulnerable && CameraRig().IsEndGameCameraActive))
        return;
    const Bitten bitten = survivor.OnTurnedIntoZombie();
    std::erase(m_targetsInRange, Ref<Collider>(survivor.m_mainCollider));
    if (!bitten.wasLastSurvivor) return;
    m_lastSurvivorContactDepth = 0;
    OnCollisionWithLastSurvivor();
}

void Pawn::Recruit(Pawn& stuck) {
    // The recruit gets its recruiter's way; the last waypoint stands in when there is no current
    // target.
    const Ref<WayPoint> way = m_targetWayPoint ? m_targetWayPoint : m_lastWayPoint;
    if (m_team == Team::ZOMBIE) {
        stuck.OnTurnedIntoZombie(way);
    } else if (m_team == Team::SURVIVOR && GameState() == NEGameState::INGAME) {
        stuck.OnTurnedIntoSurvivor(way);
    }
    std::erase(m_targetsInRange, Ref<Collider>(stuck.m_mainCollider));
}

Pawn::Bitten Pawn::OnTurnedIntoZombie() {
    // Counted before UpdateTeam takes the pawn out of its team, when a last survivor still counts
    // as 1. A stuck survivor is never the last.
    const bool isLast = m_team == Team::SURVIVOR && Crowd().GetPawnCountInTeam(Team::SURVIVOR) == 1;
    // The last survivor keeps its looks, which also rules out a clone, so standing is then this
    // same pawn.
    const Ref<Pawn> standing = UpdateTeam(Team::ZOMBIE, false, !isLast, !isLast);
    standing->m_hasReachedSlowmoWaitTrigger = false;
    if (isLast) {
        standing->m_lastSurvivorContactDepth = kVictimDepth;
        // Must follow UpdateTeam, whose JoinLayerOf sets the layer by size or team.
        standing->Owner().SetLayer(LAST_SURVIVOR_LAYER);
    } else {
        PawnFXManager::Play(PawnEffects().TurnIntoZombieFX, standing->Owner().Position());
    }
    return {isLast, standing};
}

void Pawn::OnTurnedIntoZombie(Ref<WayPoint> waypoint) {
    // The waypoint goes to the returned pawn, since this one may have been unspawned in favour of
    // a clone.
    OnTurnedIntoZombie().pawn->SetupWayPoint(waypoint, true);
}

void Pawn::OnTurnedIntoSurvivor(Ref<WayPoint> waypoint) {
    PawnFXManager::Play(PawnEffects().TurnIntoSurvivorFX, Owner().Position());
    UpdateTeam(Team::SURVIVOR, false, true, true)->SetupWayPoint(waypoint, true);
}

void Pawn::Unspawn() {
    if (!m_inRagdoll) Crowd().RemovePawnInTeam(*this);
    // A pawn with a parent is only switched off and stays under it; a loose one goes back to its
    // prefab's pool.
    if (Owner().Parent()) {
        Owner().SetActive(false);
    } else {
        MasterPool::ReturnObject(OriginalPrefab, this);
    }
}

}  // namespace kavrel
