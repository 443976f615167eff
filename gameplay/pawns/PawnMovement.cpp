// How a pawn gets from its house to the helicopter: steering, waking, ladders, falls and the last jump.

#include "framework/core/ApplicationHelper.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "gameplay/pawns/WayPoint.h"
#include "kit/animation/AnimatorParameters.h"
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// The size of the box that Update tests against the camera's frustum planes; a pawn outside them
// is not turned.
constexpr Vector3 kBoundsSize{1, 1.3f, 1};
// The least time between two searches for a way on, while a pawn has no way point to head for.
constexpr float kRecheckSeconds = 0.1f;
/// How near the last survivor must be for a zombie to leave its path.
constexpr float kPileReach = 3;
/// How far the hips are above the feet when the boarding clip ends.
constexpr float kHipHeight = 0.4f;

}  // namespace

// Both way points start as the same node, so that LookForMissingTarget has a node to search from
// if the target is lost later. Without snapDirection the old heading stays, and HandleSpeedUpdate
// turns it step by step.
void Pawn::SetupWayPoint(Ref<WayPoint> first, bool snapDirection) {
    m_lastWayPoint = m_targetWayPoint = first;
    m_currentTargetPoint = ComputeTargetPoint();
    if (snapDirection) m_currentDir = ComputeDirection().direction;
}

// With no next node the old target point is kept, so the pawn still runs to its spot and stops
// there, while the last way point lets LookForMissingTarget ask again.
void Pawn::UpdateWayPoint(Ref<WayPoint> current, Ref<WayPoint> next) {
    m_lastWayPoint = current;
    m_targetWayPoint = next;
    if (next) m_currentTargetPoint = ComputeTargetPoint();
}

// Touching a node other than the current target changes nothing, so a pawn pushed through a
// neighbouring trigger keeps its path.
void Pawn::OnWayPointReached(WayPoint& waypoint) {
    if (m_targetWayPoint == &waypoint) UpdateWayPoint(waypoint, waypoint.GetFirstActiveWayPoint(m_team));
}

// The offset is a fraction of the radius, so a pawn keeps the same relative place in discs of
// different sizes: an offset of (0.5, -0.2) in a radius of 2 lies 1 along x and -0.4 along z from
// the centre. With no target it is the pawn's own position, which gives a distance of zero.
Vector3 Pawn::ComputeTargetPoint() const {
    if (!m_targetWayPoint) return m_body->Position();
    return m_targetWayPoint->Owner().Position() +
           Vector3(m_offset.x, 0, m_offset.y) * m_targetWayPoint->SampleRadius();
}

// A chased object takes the place of the way point. Height is dropped only on the way to a flat
// way point, never in a chase or on a ladder, and this shortens the distance too. At a distance of
// zero the direction is zero, which avoids a division by zero.
Pawn::Heading Pawn::ComputeDirection(Ref<SceneObject> chased) const {
    Vector3 difference = (chased ? chased->Position() : m_currentTargetPoint) - m_body->Position();
    if (!chased && !m_isClimbing && m_targetWayPoint && m_targetWayPoint->IsFlatWayPoint) difference.y = 0;
    const float distance = Length(difference);
    return {distance, distance > 0 ? difference / distance : kZero};
}

// One contact can fill two lists: a survivor notes the neutral collider it meets, and a zombie
// that is met gets this pawn's main collider in its own list. The team of this pawn is not checked
// for the second, so IsWorthChasing has to sort out fellow zombies.
void Pawn::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) return;
    if (m_team == Team::SURVIVOR && other.Layer() == NEUTRAL_LAYER) m_targetsInRange.emplace_back(other);
    if (!ZOMBIE_LAYER_MASK.Contains(other.Layer())) return;
    if (const Ref<Pawn> zombie = Of(other)) zombie->m_targetsInRange.emplace_back(m_mainCollider);
}

// Mirrors OnTriggerEnter, and drops every copy of the collider. A zombie that is after the last
// survivor keeps its entry, so leaving the trigger does not end its hunt.
void Pawn::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) return;
    if (m_team == Team::SURVIVOR && other.Layer() == NEUTRAL_LAYER)
        std::erase(m_targetsInRange, Ref<Collider>(other));
    if (!ZOMBIE_LAYER_MASK.Contains(other.Layer())) return;
    const Ref<Pawn> zombie = Of(other);
    if (zombie && !zombie->m_isFocusingLastSurvivor)
        std::erase(zombie->m_targetsInRange, Ref<Collider>(m_mainCollider));
}

// Asked again at each search, so a collider that was disabled, or whose layer has changed since it
// entered, drops out. Zombies pass over their own layer except while they focus on the last
// survivor.
bool Pawn::IsWorthChasing(Ref<Collider> target) const {
    if (!target || !target->IsActiveAndEnabled()) return false;
    if (m_team == Team::ZOMBIE)
        return m_isFocusingLastSurvivor || !ZOMBIE_LAYER_MASK.Contains(target->Layer());
    return m_team != Team::SURVIVOR || target->Layer() != SURVIVOR_LAYER;
}

// Removes stale targets, then takes the nearest by squared distance. The list is read from its end
// and an equal distance does not replace the choice, so the newest entry wins a tie. While the
// last survivor is the focus, a nearest target more than 3 away (9 squared) gives an empty result,
// and the zombie stays on its path.
Ref<SceneObject> Pawn::GetClosestOverride() {
    if (m_targetsInRange.empty()) return {};
    std::erase_if(m_targetsInRange, [this](Ref<Collider> target) { return !IsWorthChasing(target); });
    Ref<SceneObject> closest;
    float least = kInfinity;
    for (auto target = m_targetsInRange.rbegin(); target != m_targetsInRange.rend(); ++target) {
        const float sqrDistance = SqrLength((*target)->Owner().Position() - m_body->Position());
        if (sqrDistance >= least) continue;
        least = sqrDistance;
        closest = (*target)->Owner();
    }
    return m_isFocusingLastSurvivor && least > kPileReach * kPileReach ? Ref<SceneObject>() : closest;
}

// Turns m_currentDir towards the target and returns the speed to run at. A change of target
// restarts the timer that grants half a second of quick turning.
float Pawn::HandleSpeedUpdate() {
    const Ref<SceneObject> chased = GetClosestOverride();
    if (std::exchange(m_lastClosestOverride, chased) != chased) m_timeSinceTargetChange = 0;
    const auto [distance, wanted] = m_isClimbing ? Heading{m_speed, kUp} : ComputeDirection(chased);

    const bool nimble = chased || !m_targetWayPoint || m_runTimer < 1 || m_timeSinceTargetChange < 0.5f;
    // The dot product makes sharp turns faster: the factor is 1 when already aligned and 3 when
    // facing the opposite way. It is tripled for a nimble pawn, so a full reversal can reach 9.
    const float turn = (2 - Dot(m_currentDir, wanted)) * (nimble ? 3 : 1);
    m_currentDir = MoveTowards(m_currentDir, wanted,
                               m_wakeUpTime * turn * Dosage::TurnSpeed * m_speedFactor * Time::kStep);

    // Without a way point the pawn stops within 0.5 of its goal. Otherwise it slows over the last
    // unit: at speed 4 and distance 0.5 it runs at 2. A chase has no such slowing.
    if (distance < 0.5f && !m_targetWayPoint) return 0;
    return chased ? m_speed : std::min(distance * m_speed, m_speed);
}

// The branches exclude each other. A wall climber, or a pawn with m_isSleeping set, gets none of
// them, so nothing here writes its velocity.
void Pawn::PhysicsStep() {
    if (ApplicationHelper::IsQuitting) return;
    m_lifetime += Time::kStep;
    if (m_inRagdoll) {
        StepRagdoll();
    } else if (m_team == Team::STUCK_SURVIVOR || SpawnType == SpawnType::SLEEP) {
        Doze();
    } else if (SpawnType != SpawnType::CLIMB && !m_isSleeping) {
        Steer();
    }
}

bool Pawn::IsSteering() const {
    const bool awake = m_team != Team::STUCK_SURVIVOR && SpawnType == SpawnType::DEFAULT && !m_isSleeping;
    return IsActiveAndEnabled() && !m_inRagdoll && awake &&
           m_animationBlockType == AnimationBlockType::NONE && (m_targetWayPoint || m_lastClosestOverride);
}

// The timer also runs while there is a target, so a lost one is usually looked for at once, and
// after that about every 0.1 seconds. This picks up nodes that become active after the pawn has
// run out of path.
void Pawn::LookForMissingTarget() {
    m_recheckNextWayPointTimer += Time::kStep;
    if (m_recheckNextWayPointTimer <= kRecheckSeconds || m_targetWayPoint || !m_lastWayPoint) return;
    m_recheckNextWayPointTimer = 0;
    UpdateWayPoint(m_lastWayPoint, m_lastWayPoint->GetFirstActiveWayPoint(m_team));
}

void Pawn::Steer() {
    LookForMissingTarget();
    m_timeSinceTargetChange += Time::kStep;

    // A blocking animation gives speed 0 and also skips the turning and the choice of target.
    float speed = m_animationBlockType == AnimationBlockType::NONE ? HandleSpeedUpdate() : 0;
    const bool moving = speed > 0.1f;
    // A run timer of 0 marks the first moving step, so this must come before the timer advances.
    // The random value starts each pawn elsewhere in the run cycle, which keeps a crowd out of
    // step.
    if (!moving || m_runTimer == 0)
        m_animator->SetFloat(PawnAnimator::AnimStateTime, moving ? Random::Value() : 0);
    m_runTimer = moving ? m_runTimer + Time::kStep : 0;

    const CameraController& rig = CameraRig();
    if (m_team == Team::ZOMBIE && rig.HasArrivedToEndPoint && !rig.IsEndGameCameraActive) {
        speed *= Dosage::EndSlowMoZombieSpeedFactor;
    }
    // Gravity owns the vertical speed except on a ladder, where the climb sets it.
    const Vector3 run = m_currentDir * speed * m_wakeUpTime;
    Vector3& velocity = m_body->velocity;
    velocity = {run.x, m_isClimbing ? run.y : velocity.y, run.z};

    m_updatedPhysicsThisFrame = true;
    m_currentSpeed = speed;
    UpdateAnimationAuto(speed);
    // Climbs from 0 to 1 in half a second and scales both speed and turning. It is raised after
    // use, so the first step after waking stands still.
    m_wakeUpTime = std::min(m_wakeUpTime + 2 * Time::kStep, 1.0f);
}

void Pawn::Doze() {
    const bool stuck = m_team == Team::STUCK_SURVIVOR;
    // SpawnType stays SLEEP until OnWakedUp, so this still runs during the wake-up clip, and
    // without the check would put the sleeping clip back over it.
    if (stuck || m_animInstancing->CurrentClip() != WAKE_UP_ANIM_ID) {
        m_animInstancing->Play(stuck ? SURVIVOR_IDLE_ANIM_ID : SLEEP_IDLE_ANIM_ID);
    }
    m_helpFXCounter -= Time::kStep;
    if (m_helpFXCounter < 0) {
        m_helpFXCounter = Random::Range(2.0f, 6.0f);
        const PawnFXManager& effects = PawnEffects();
        PlayOverHead(stuck ? effects.HelpFX : effects.SleepFX,
                     stuck ? effects.HelpFXMirror : effects.SleepFXMirror);
    }
    // Multiplying by the up vector leaves only the vertical part, so the pawn can fall but not
    // slide.
    m_body->velocity *= kUp;
}

void Pawn::Update() {
    // Several frames may pass between two physics steps; the flag makes the turning happen once
    // per step. It uses the visibility found in an earlier frame, as the new test comes after it.
    if (std::exchange(m_updatedPhysicsThisFrame, false)) {
        if (m_isVisible && !m_isClimbing && m_canRotate) UpdateRotation();
        m_animator->SetBool(PawnAnimator::IsWaiting, m_currentSpeed < 1);
    }
    m_isVisible = Intersects(CameraRig().FrustumPlanes, {Owner().Position(), kBoundsSize});
    if (m_hasReachedSlowmoWaitTrigger) CountDownToEndView();
    if (m_effectType != EffectType::NONE) UpdateEffect();
    m_lastEffectDuration = m_effectDuration;
}

// Time spent in a blocking animation does not count, since the pawn is not running then. The first
// test also stops the camera from being told twice.
void Pawn::CountDownToEndView() {
    if (m_timeBeforeSlowmo <= 0 || m_animationBlockType != AnimationBlockType::NONE) return;
    m_timeBeforeSlowmo -= Time::Delta();
    if (m_timeBeforeSlowmo <= 0) CameraRig().OnEndReached();
}

// Yaw is 0 along +z and 90 along +x. Pitch leans a wall climber along its climb: a direction of
// (1, 1, 0) gives -45 degrees, and straight up gives 0.
void Pawn::UpdateRotation() {
    const float yaw = std::atan2(m_currentDir.x, m_currentDir.z) * kRadToDeg;
    const float pitch = SpawnType == SpawnType::CLIMB
                            ? -std::atan2(ZombieClimbDirection.x, ZombieClimbDirection.y) * kRadToDeg
                            : 0;
    m_characterTransform->SetLocalRotation(Euler(pitch, yaw, 0));
}

// Only starts the waking. The animator's spawn type changes here but the pawn's own does not,
// which keeps it from steering until the clip's event calls OnWakedUp.
void Pawn::WakeUp() {
    if (m_inRagdoll || !IsActiveAndEnabled()) return;
    if (SpawnType == SpawnType::CLIMB) {
        ClimbWall();
    } else {
        PlayOverHead(PawnEffects().WakeUpFX, PawnEffects().WakeUpFXMirror);
    }
    if (SpawnType == SpawnType::SLEEP) m_animInstancing->CrossFade(WAKE_UP_ANIM_ID, 0.2f);
    m_animator->SetInt(PawnAnimator::SpawnType, static_cast<int>(SpawnType::DEFAULT));
}

void Pawn::ClimbWall() {
    ForceClip(CLIMB_WALL_ANIM_ID, 0);
    const auto frames = static_cast<float>(m_animInstancing->FrameCount(CLIMB_WALL_ANIM_ID));
    // Starts each climber at its own fraction of the clip: an offset of 0.25 in 40 frames begins
    // at frame 10.
    m_animInstancing->SetCurrentFrame(m_animator->GetFloat(PawnAnimator::ZombieClimbingOffset) * frames);

    const Vector3 top = Owner().Position() + ZombieClimbDirection * ZombieClimbOffset;
    m_climbTween = Tween::Position(Owner(), top, ZombieClimbOffset / kWallClimbSpeed).SetEase(Ease::Linear);
    m_climbTween.OnComplete([this] {
        m_animator->SetTrigger(PawnAnimator::IsClimbingWallTrigger);
        m_animInstancing->CrossFade(CLIMB_TOP_ANIM_ID, kQuickClipFade);
        // Must come before UpdateRotation, which then finds a pitch of 0 and stands the zombie
        // upright, since its spawn type is still CLIMB.
        ZombieClimbDirection = kUp;
        UpdateRotation();
    });
}

// Ends sleep and wall climbs alike, and hands the pawn to Steer. The zero wake-up time makes it
// gather speed from rest.
void Pawn::OnWakedUp() {
    m_wakeUpTime = 0;
    SpawnType = SpawnType::DEFAULT;
    m_body->SetFrozen(Freeze::Rotation);
    m_mainCollider->SetEnabled(true);
    m_animationCollider->SetActive(false);
    m_animationBlockType = AnimationBlockType::NONE;
    UpdateInstancingMode(InstancingMode::AUTO, true);
    SetupWayPoint(OverrideWayPoint, false);
}

// Freezing X and Z keeps the crowd from pushing the pawn off the ladder, and without gravity the
// climb speed holds. Setting the heading straight up skips the gradual turn. The body keeps the
// ladder's facing, because Update does not rotate a climbing pawn.
void Pawn::StartClimbingLadder(const SceneObject& ladder) {
    if (GameState() != NEGameState::INGAME) return;
    ForceClip(CLIMB_LADDER_ANIM_ID, 0.2f);
    m_isClimbing = true;
    m_body->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
    m_body->useGravity = false;
    m_body->velocity = kUp * m_speed;
    m_animator->SetBool(PawnAnimator::IsClimbing, true);
    m_currentDir = kUp;
    m_characterTransform->SetForward(ladder.Forward());
}

// Lifts the pawn to its target's height, then carries it zOffset forward, in one second
// altogether. m_isClimbing stays true through both moves, and only StepOffLadder clears it.
void Pawn::EndClimbingLadder(float zOffset) {
    m_body->SetFrozen(Freeze::Rotation);
    m_animator->SetBool(PawnAnimator::IsClimbing, false);
    UpdateInstancingMode(InstancingMode::AUTO, true);
    m_climbTween.Kill();
    m_climbTween = Tween::Position(Owner(), Axis::Y, m_currentTargetPoint.y, 0.4f).SetEase(Ease::InSine);
    m_climbTween.OnComplete([this, zOffset] {
        const Vector3 landing = Owner().Position() + m_characterTransform->Forward() * zOffset;
        m_climbTween = Tween::Position(Owner(), landing, 0.6f)
                           .SetEase(Ease::Linear)
                           .OnComplete(this, &Pawn::StepOffLadder);
    });
}

// The heading jumps to the target, as turning from straight up would take time. The leftover
// climbing speed is cleared so that it does not throw the pawn upwards.
void Pawn::StepOffLadder() {
    m_body->useGravity = true;
    m_currentDir = ComputeDirection().direction;
    m_isClimbing = false;
    m_body->velocity.y = 0;
}

// Ignored on a ladder. Elsewhere the block type holds the speed at 0 until OnStandUp lifts it.
void Pawn::Fall() {
    if (m_isClimbing) return;
    m_animationBlockType = AnimationBlockType::FALL;
    m_animator->SetBool(PawnAnimator::Fell, true);
    UpdateInstancingMode(InstancingMode::FORCE_OFF, false);
}

// The last survivor of a lost game keeps instancing forced off; the others go back to automatic.
void Pawn::OnStandUp() {
    m_animator->SetBool(PawnAnimator::Fell, false);
    m_animationBlockType = AnimationBlockType::NONE;
    const bool isVictim = GameState() == NEGameState::GAMEOVER && Crowd().LastSurvivor == this;
    UpdateInstancingMode(isVictim ? InstancingMode::FORCE_OFF : InstancingMode::AUTO, false);
}

// Evaluating at the middle gives each survivor the same speed, so they keep their spacing on the
// last run.
void Pawn::OnSlowmoWaitReached(bool shouldNotRealign) {
    m_speed = Dosage::SpeedSurvivor->Evaluate(0.5f);
    if (m_targetWayPoint && m_lastWayPoint && !shouldNotRealign) {
        // Keeps it in its own lane, so that the last run is straight.
        const SceneObject& target = m_targetWayPoint->Owner();
        const Vector3 lane = Normalized(target.Position() - m_lastWayPoint->Owner().Position());
        const Vector3 place = target.ToLocal(Owner().Position());
        const float radius = m_targetWayPoint->SampleRadius();
        // Keeps the sideways place and drops the one along the lane. With a lane along +z, a local
        // x of 1.5 and a radius of 3, the offset becomes (0.5, 0), a spot 1.5 to the side. A
        // radius of 0 would divide by zero, so the old offset stays.
        if (radius > 0) m_offset = Vector2(place.x * lane.z, -place.z * lane.x) / radius;
    }
    m_currentTargetPoint = ComputeTargetPoint();
    m_hasReachedSlowmoWaitTrigger = true;
    m_timeBeforeSlowmo = Distance(Owner().Position(), m_currentTargetPoint) / m_speed;
}

void Pawn::OnHelipadReached() {
    m_invulnerable = true;
    if (m_team == Team::SURVIVOR) Crowd().OnPawnEnterHelipad();
}

// The factor also scales turning in HandleSpeedUpdate. With a range of 2 to 4 and a factor of 1.5,
// the new speed lies between 3 and 6.
void Pawn::OnEndGameNotified() {
    m_speedFactor = Dosage::SpeedFactorZombieOverLevel.GetValue(LevelIndex());
    m_speed =
        Random::Range(Dosage::SpeedZombie->min * m_speedFactor, Dosage::SpeedZombie->max * m_speedFactor);
}

void Pawn::OnEndReached() {
    if (m_team == Team::ZOMBIE) LeapOffRoof();
    if (m_team == Team::SURVIVOR)
        ComponentExt::InvokeAfter(this, Random::Range(0.0f, 0.5f), {this, &Pawn::JumpIntoHelicopter});
}

// A random change to between 0.3 and 2 times the speed spreads the zombies out as they leap. The
// older tween is killed first, since both would write m_speed.
void Pawn::LeapOffRoof() {
    m_invulnerable = true;
    m_animator->SetTrigger(PawnAnimator::ZombieFall);
    ForceClip(JUMP_ZOMBIE_ANIM_ID, kQuickClipFade);
    m_speedTween.Kill();
    m_speedTween = Tween::Member(this, m_speed, m_speed * Random::Range(0.3f, 2.0f), 0.3f);
    m_canRotate = false;
    ChangeRenderer(false);
}

void Pawn::JumpIntoHelicopter() {
    // Bitten or killed while it waited, it must not be counted aboard.
    if (m_team != Team::SURVIVOR || m_inRagdoll || m_isSleeping) return;
    m_mainCollider->SetEnabled(false);
    m_mainTrigger->SetEnabled(false);
    // Keeps PhysicsStep from steering during the jump, and turns a second call into a no-op.
    m_isSleeping = true;
    m_body->SetKinematic(true);
    ForceClip(JUMP_SURVIVOR_ANIM_ID, kQuickClipFade);
    m_animator->SetTrigger(PawnAnimator::JumpIntoHelicopter);
    ChangeRenderer(false);
}

void Pawn::OnEnterHelicopter() {
    // The clip has carried the skeleton away from its owner, so the owner catches up before it is
    // parented to the helicopter and before the victory clip replaces the pose.
    Owner().SetPosition(SkeletonRoot().Position() - kUp * kHipHeight);
    Crowd().OnPawnEscaped(*this);
    Owner().SetParent(CameraRig().Helicopter());
    m_body->SetFrozen(Freeze::All);
    m_body->interpolate = false;
    PawnFXManager::Play(PawnEffects().EnterHelicoFX, Owner().Position() + kUp);
    ForceClip(VICTORY_ANIM_ID, 0);
}

// The owner is not moved here, so the effect plays at the skeleton, where the pawn is seen.
void Pawn::OnDisappearedInHelicopter() {
    PawnFXManager::Play(PawnEffects().EnterHelicoFX, SkeletonRoot().Position());
    Crowd().OnPawnEscaped(*this);
}

void Pawn::OnZombieEndGameFell() { ForceClip(FALL_LOOP_ANIM_ID, kClipFade); }

}  // namespace kavrel
