#pragma once

#include "gameplay/levels/PhysicsLayers.h"
#include "gameplay/pawns/Team.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class AnimationInstancing;
class Animator;
class CapsuleCollider;
class LoadAniTexture;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class SkinnedMeshRenderer;
class WayPoint;

/// Anything but NONE stops a pawn's steering.
enum class AnimationBlockType { NONE, FALL, SPAWNING, ZOMBIE_WIN };
enum class InstancingMode { AUTO, FORCE_ON, FORCE_OFF };

/// One survivor or zombie. Its life cycle and teams are in Pawn.cpp; the rest is in PawnLooks.cpp,
/// PawnMovement.cpp, PawnDamage.cpp and PawnGameOver.cpp.
class Pawn final : public Component {
public:
    static constexpr int SURVIVOR_LAYER = PhysicsLayer::Survivors;
    static constexpr int ZOMBIE_LAYER = PhysicsLayer::Zombies;
    static constexpr int NEUTRAL_LAYER = PhysicsLayer::StuckSurvivors;
    static constexpr int ANIMATION_LAYER = PhysicsLayer::HitBoxes;
    static constexpr int BOSS_LAYER = PhysicsLayer::MiniBosses;
    static constexpr int LAST_SURVIVOR_LAYER = PhysicsLayer::BittenLastSurvivor;
    static constexpr LayerMask ZOMBIE_LAYER_MASK =
        LayerMask::Of({ZOMBIE_LAYER, BOSS_LAYER, LAST_SURVIVOR_LAYER});
    static constexpr LayerMask PAWN_MASK =
        LayerMask::Of({SURVIVOR_LAYER, ZOMBIE_LAYER, NEUTRAL_LAYER, ANIMATION_LAYER, BOSS_LAYER});

    /// What a bite left standing.
    struct Bitten {
        bool wasLastSurvivor;
        Ref<Pawn> pawn;
    };

    static void Describe(Type<Pawn>& type);
    /// The pawn whose body the collider belongs to, if any.
    static Ref<Pawn> Of(const Collider& collider);
    /// A survivor's own capsule, as opposed to its trigger or anything else.
    static bool IsSurvivorBody(const Collider& collider);
    /// Takes one from the pool of the equipped skin, and sends it on its way.
    static Ref<Pawn> Spawn(Team team, Vector3 position, Ref<WayPoint> firstWaypoint, int sizeIndex = 0);
    /// Copies local positions and rotations down two trees of the same shape.
    static void InternalResetDefaultBonePos(const SceneObject& source, SceneObject& target);

    Team GetTeam() const { return m_team; }
    /// Only for a template or a copy that is not yet active; a living pawn changes sides by `UpdateTeam`.
    void SetTeam(Team team) { m_team = team; }
    bool InRagdoll() const { return m_inRagdoll; }
    bool IsInvulnerable() const { return m_invulnerable; }
    /// Walks its path or climbs a ladder on its own, and has somewhere to go: neither dead, asleep, waking,
    /// fallen, parked for the helicopter, nor waiting at a closed way on.
    bool IsSteering() const;
    EffectType GetEffectType() const { return m_effectType; }
    float EffectDuration() const { return m_effectDuration; }
    float LastEffectDuration() const { return m_lastEffectDuration; }

    Ref<SkinnedMeshRenderer> GetMeshRenderer() const { return m_meshRenderer; }
    /// Posed as the pawn is shown now, although a living pawn's bones are at rest until someone asks.
    SceneObject& SkeletonRoot() const;
    /// The hips come first.
    std::span<const Ref<RigidBody>> RagdollBodies() const { return m_ragdollRigidbodies; }
    Ref<SceneObject> CharacterTransform() const { return m_characterTransform; }
    /// Never enabled: it only gives a place and a size.
    Ref<Collider> HeadCollider() const { return m_headCollider; }
    Vector3 HeadPosition() const;

    /// A size above 0 makes a mini-boss.
    void SetupPawn(Team team, Ref<WayPoint> firstWaypoint, int sizeIndex);
    /// Gives the pawn that stands for this one afterwards: with some skins, a zombie takes its place.
    Ref<Pawn> UpdateTeam(Team team, bool isInitialSetup, bool changeAppearance, bool changeMaterial);
    Bitten OnTurnedIntoZombie();
    void OnTurnedIntoZombie(Ref<WayPoint> waypoint);
    void OnTurnedIntoSurvivor(Ref<WayPoint> waypoint);
    /// Back to its pool, or only out of sight if it is part of a level.
    void Unspawn();

    void SetupWayPoint(Ref<WayPoint> first, bool snapDirection);
    void OnWayPointReached(WayPoint& waypoint);
    void UpdateRotation();
    void WakeUp();
    void StartClimbingLadder(const SceneObject& ladder);
    void EndClimbingLadder(float zOffset);
    void Fall();
    void OnSlowmoWaitReached(bool shouldNotRealign);
    void OnHelipadReached();
    void OnEndReached();
    void OnEndGameNotified();

    /// Does nothing to a pawn that is dead or back in its pool.
    void OnShot(ShotType shotType, bool isHeadShot);
    /// True when its life has run out.
    bool TakeDamage(float amount, bool isHeadShot, bool updateMaterialOnDeath);
    void ApplyFire(float amount);
    void OnFallTrigger();
    void OnZombieGameOver(bool wasLastZombie);

    // Raised by its clips.
    void OnWakedUp();
    void OnStandUp();
    void OnEnterHelicopter();
    void OnDisappearedInHelicopter();
    void OnBittingEnd();
    void OnZombieEndGameFell();

    void SetVisible(bool visible) { m_isVisible = visible; }

    /// The template whose pool it belongs to.
    Ref<Pawn> OriginalPrefab;
    int SizeIndex = 0;
    float MaxLife = 0;
    float Life = 0;

    // A spawner sets these before it activates the pawn.
    kavrel::SpawnType SpawnType = SpawnType::DEFAULT;
    /// Where it heads once it is awake.
    Ref<WayPoint> OverrideWayPoint;
    Vector3 ZombieClimbDirection = kUp;
    float ZombieClimbOffset = 0;
    bool IsBeingSpawnedByWallSpawner = false;

private:
    /// The order of the clips in every pawn's model.
    enum Clip {
        ZOMBIE_RUN_ANIM_ID,
        SURVIVOR_RUN_ANIM_ID,
        CLIMB_LADDER_ANIM_ID,
        CLIMB_TOP_ANIM_ID,
        CLIMB_WALL_ANIM_ID,
        ZOMBIE_IDLE_ANIM_ID,
        SURVIVOR_IDLE_ANIM_ID,
        JUMP_SURVIVOR_ANIM_ID,
        VICTORY_ANIM_ID,
        FALL_LOOP_ANIM_ID,
        SCREAM_ANIM_ID,
        JUMP_ZOMBIE_ANIM_ID,
        SLEEP_IDLE_ANIM_ID,
        WAKE_UP_ANIM_ID,
        BITING_ANIM_ID,
    };

    struct Heading {
        float distance;
        Vector3 direction;
    };

    static constexpr float kWallClimbSpeed = 3;
    static constexpr float kClipFade = 0.25f;
    static constexpr float kQuickClipFade = 0.1f;

    void OnCreated() override;
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void ResetState();
    void ResetBody();
    void HoldUntilWoken();
    void ResetDefaultBonePos();
    void UpdateTeamInternal(Team team, bool isInitialSetup);
    void DrawSpeed(Team team);
    void JoinLayerOf(Team team);
    Ref<Pawn> CreateCloneWithTeam(Team team);
    void Bite(Pawn& survivor);
    void Recruit(Pawn& stuck);

    static bool UsesInstancing();
    void ResetRenderers();
    void ShowInstanced(bool instanced);
    void InitQualityMode();
    void ChangeRenderer(bool toUseLowQuality);
    void UpdateInstancingMode(InstancingMode mode, bool preventIfForceOff);
    /// Takes the instanced animation out of the hands of `UpdateAnimationAuto`.
    void ForceClip(Clip clip, float fade);
    void UpdateAnimationAuto(float speed);
    void CopyLooksTo(Pawn& copy) const;
    void WearTeamMaterial(Team team);
    void WearLowQualityMaterial(Team team, bool changeMaterial);
    void WearDeadMaterial();
    void SetDissolve(float whole);
    void PlayOverHead(Ref<ParticleSystem> effect, Ref<ParticleSystem> mirrored) const;

    void UpdateWayPoint(Ref<WayPoint> current, Ref<WayPoint> next);
    Vector3 ComputeTargetPoint() const;
    Heading ComputeDirection(Ref<SceneObject> chased = {}) const;
    Ref<SceneObject> GetClosestOverride();
    bool IsWorthChasing(Ref<Collider> target) const;
    float HandleSpeedUpdate();
    void Steer();
    void Doze();
    void LookForMissingTarget();
    void CountDownToEndView();
    void ClimbWall();
    void StepOffLadder();
    void LeapOffRoof();
    void JumpIntoHelicopter();

    void Die(bool isFalling, bool updateMaterial, bool isHeadShot);
    void SetRagdollEnabled(bool isEnabled, bool isFalling, bool updateMaterial, bool isHeadShot);
    void SwapBodyForRagdoll(bool ragdoll);
    void StepRagdoll();
    void TieToBalloon();
    void UpdateEffect();
    void UpdateLaserDamage();
    void CutInTwo();
    void UpdateFireDamage();
    void Scorch();

    void JoinPile(Pawn& touched);
    void OnCollisionWithLastSurvivor();
    void PlayScreamAnim();
    void FreezeOnLadder();
    void LastSurvivorChangeAppearance();

    Team m_team = Team::SURVIVOR;
    Ref<SkinnedMeshRenderer> m_meshRenderer;
    Ref<AnimationInstancing> m_animInstancing;
    Ref<SceneObject> m_skeletonRoot;
    std::vector<Ref<RigidBody>> m_ragdollRigidbodies;
    Ref<Animator> m_animator;
    Ref<CapsuleCollider> m_mainCollider;
    Ref<Collider> m_mainTrigger;
    /// What shots hit while the capsule is off.
    Ref<SceneObject> m_animationCollider;
    Ref<SceneObject> m_characterTransform;
    Ref<Collider> m_headCollider;
    bool preventInstancing = false;
    /// The full model and the low-quality one.
    Ref<SkinnedMeshRenderer> m_skinmeshRenderer_new;
    Ref<MeshRenderer> m_meshRenderer_new;
    Ref<LoadAniTexture> loadAniTexture;
    Ref<RigidBody> m_body;

    Ref<WayPoint> m_lastWayPoint;
    Ref<WayPoint> m_targetWayPoint;
    float m_recheckNextWayPointTimer = 0;
    /// Its own place within every waypoint's disc, which keeps a crowd spread out.
    Vector2 m_offset{};
    Vector3 m_currentDir{};
    Vector3 m_currentTargetPoint{};
    float m_speed = 0;
    float m_speedFactor = 0;
    float m_currentSpeed = 0;
    float m_runTimer = 0;
    float m_timeSinceTargetChange = 0;
    /// Ramps speed and turning up from 0 to 1 after it wakes.
    float m_wakeUpTime = 1;
    float m_lifetime = 0;
    float m_timeBeforeSlowmo = 0;
    float m_helpFXCounter = 0;
    AnimationBlockType m_animationBlockType = AnimationBlockType::NONE;
    std::vector<Ref<Collider>> m_targetsInRange;
    Ref<SceneObject> m_lastClosestOverride;
    bool m_updatedPhysicsThisFrame = false;
    bool m_canRotate = true;
    bool m_isClimbing = false;
    /// Parked for its jump into the helicopter.
    bool m_isSleeping = false;
    bool m_hasReachedSlowmoWaitTrigger = false;
    bool m_invulnerable = false;
    bool m_isVisible = true;
    Tween m_climbTween;
    Tween m_speedTween;

    InstancingMode m_instancingMode = InstancingMode::AUTO;
    static inline WorldLocal<bool> useLowQuality{false};

    bool m_inRagdoll = false;
    bool m_canDespawnOutOfCamera = false;
    bool m_slowedByFire = false;
    float m_ragdollTimer = 0;
    float m_ragdollTimerSpeed = 1;
    int m_balloonLimbIndex = -1;
    EffectType m_effectType = EffectType::NONE;
    float m_effectDuration = 0;
    float m_lastEffectDuration = 0;

    bool m_isFocusingLastSurvivor = false;
    /// How many zombies stand between it and the last survivor; -1 while it is not in that pile.
    int m_lastSurvivorContactDepth = -1;
};

}  // namespace kavrel
