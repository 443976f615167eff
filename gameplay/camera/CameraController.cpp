/*
 * Moves the rig along the level's route, turns it towards what matters, and stages the ending.
 * Game states drive it: a launch restores what Wake stored, and a victory hands the rig to
 * FlyAway. Each LateUpdate brakes for a blocker, turns towards the wanted look, then lets the
 * smoothing time shrink; an override target suspends these steps, since the camera then stands on
 * its own. Speed reaches the follower in two parts, followSpeed and m_speedFactor, so that braking
 * and pacing do not overwrite each other.
 */
#include "gameplay/camera/CameraController.h"

#include "framework/effects/SlowmoManager.h"
#include "framework/screens/FadeToColor.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/Markers.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/Interactible.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "meta/debug/UAWndow.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/spline/Spline.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// Speed lost per second while a blocker holds the rig: from 6 it stands still after 2 seconds.
constexpr float kBraking = 3;
constexpr float kFastestTurn = 10;
// Taken off the smoothing time per second. With the default times, a new look starts at 2.5 and is
// back at 0.7 after 2 seconds.
constexpr float kSmoothTimeDecay = 0.9f;
constexpr float kFadeSeconds = 0.3f;
/// The helicopter's nose is along the rig's +x, and dips as it leaves.
constexpr Vector3 kDepartureBank{0, -90, -30};

// The set must not be empty, or this divides by zero; AutomaticLook checks that first.
Vector3 CenterOf(const CrowdManager::PawnSet& pawns) {
    Vector3 sum = kZero;
    for (const Ref<Pawn> pawn : pawns) sum += pawn->Owner().Position();
    return sum / static_cast<float>(pawns.size());
}

}  // namespace

// Nothing in the class assigns m_helicopter or m_zoomWrapper, yet Wake and LateUpdate use them
// unchecked, so they have to be filled in through these entries beforehand.
void CameraController::Describe(Type<CameraController>& type) {
    type.Field("m_smoothTime", &CameraController::m_smoothTime)
        .Field("m_smoothTimeNewLookAt", &CameraController::m_smoothTimeNewLookAt)
        .Field("m_smoothTimeBlocker", &CameraController::m_smoothTimeBlocker)
        .Field("m_speedSmoothTime", &CameraController::m_speedSmoothTime)
        .Field("m_FOVSmoothTime", &CameraController::m_FOVSmoothTime)
        .Field("m_endGameLookAtOffset", &CameraController::m_endGameLookAtOffset)
        .Field("m_helicopter", &CameraController::m_helicopter)
        .Field("m_zoomWrapper", &CameraController::m_zoomWrapper)
        .Field("IsEndGameCameraActive", &CameraController::IsEndGameCameraActive)
        .Field("HasArrivedToEndPoint", &CameraController::HasArrivedToEndPoint);
}

// Keeps the authored speed, field of view and helicopter pose, because play changes all three;
// OnLaunchGame and ReparentCamera put them back.
void CameraController::Wake() {
    SingletonHelper::InitSingleton<CameraController>(this);
    m_follower = Owner().GetComponent<SplineFollower>();
    m_follower->onEndReached.Add(this, &CameraController::OnSplineEnd);
    m_originalSpeed = m_lastSpeedBeforeStop = m_follower->followSpeed;
    m_camera = Owner().GetComponentInChildren<Camera>();
    m_originalFOV = m_camera->fieldOfView;
    m_originalHelicopterPos = m_helicopter->LocalPosition();
    m_originalHelicopterRotation = m_helicopter->LocalRotation();
    m_helicopter->SetActive(false);

    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    game.RegisterOnEnterState(NEGameState::LOBBY, {this, &CameraController::OnLobby});
    game.RegisterOnEnterState(NEGameState::INGAME, {this, &CameraController::OnLaunchGame});
    game.RegisterOnEnterState(NEGameState::GAMEOVER, {this, &CameraController::OnGameOver});
    game.RegisterOnEnterState(NEGameState::VICTORY, {this, &CameraController::OnVictory});
}

void CameraController::Update() { m_follower->speedFactor = m_speedFactor; }

void CameraController::LateUpdate() {
    if (GameState() == NEGameState::VICTORY && m_hasUpdatedEndRotation) FlyAway();
    if (!m_overrideTransform) {
        HandleBlocker();
        HandleLook();
        // The floor is m_smoothTime, so a smoothing time of 0 lasts for one turn and then rises
        // straight to the floor.
        m_currentSmoothTime = std::max(m_currentSmoothTime - kSmoothTimeDecay * Time::Delta(), m_smoothTime);
    }
    m_zoomWrapper->SetLocalPosition({0, 0, SingletonHelper::Get<UAWndow>()->Zoom});
    // Taken last, once the camera has its pose for this frame.
    FrustumPlanes = m_camera->FrustumPlanes();
}

void CameraController::SetSplineToFollow(Ref<Spline> spline) {
    m_follower->SetSpline(spline);
    // A tween left running would write over the zero set next.
    m_lastSpeedTween.Kill();
    m_follower->followSpeed = 0;
    m_helicopter->SetActive(false);
    if (LevelIndex() == 0) m_follower->SetEnabled(true);
}

// Only one tween may drive followSpeed, so the previous one ends here, even halfway, and the new
// one starts from the speed reached.
void CameraController::SetSpeed(float speed) {
    m_lastSpeedTween.Kill();
    m_lastSpeedTween = Tween::Member(m_follower, m_follower->followSpeed, speed, m_speedSmoothTime);
}

void CameraController::SetBlocker(Ref<Interactible> interactible) {
    SetBlockerWithSpeed(interactible, m_follower->followSpeed);
}

void CameraController::SetBlockerWithLookAt(Ref<Interactible> interactible) {
    SetBlocker(interactible);
    SetLookAt(interactible->Owner());
    // Has to follow SetBlocker, which clears this flag on its way through SetBlockerWithSpeed.
    m_shouldBlockerResetLook = true;
    m_smoothTime = m_smoothTimeBlocker;
}

void CameraController::SetBlockerWithSpeed(Ref<Interactible> interactible, float speed) {
    m_currentBlocker = interactible;
    m_lastSpeedBeforeStop = speed;
    m_shouldBlockerResetLook = false;
}

void CameraController::HandleBlocker() {
    // Empty means that no blocker was set. One that was set and has since been destroyed is not
    // empty but tests false below, and so releases the rig.
    if (m_currentBlocker.IsEmpty()) return;
    m_follower->followSpeed = MoveTowards(m_follower->followSpeed, 0, Time::Delta() * kBraking);
    // A barrel is destroyed by the very shot that should release the rig.
    if (m_currentBlocker && m_currentBlocker->IsBlockerActive()) return;
    m_currentBlocker = {};
    SetSpeed(m_lastSpeedBeforeStop);
    if (std::exchange(m_shouldBlockerResetLook, false)) StopLookAt();
}

// With 12 units left and a distance of 8, the factor eases to 1.5, so the rig needs as long for
// its 12 as it would have for 8. The distance must not be 0.
void CameraController::OnNPCReachedWaitZone(float distance) {
    Tween::Member(this, m_speedFactor, m_follower->RemainingLength() / distance, 0.3f);
}

void CameraController::SetLookAt(Ref<SceneObject> lookAt) {
    m_customLookAtTarget = lookAt;
    ChangeLook(Look::AtTarget);
}

void CameraController::SetLookAt(Vector3 lookAt) {
    m_customLookAtPosition = lookAt;
    ChangeLook(Look::AtPoint);
}

void CameraController::StopLookAt() { ChangeLook(Look::Automatic); }

void CameraController::ChangeLook(Look look) {
    m_look = look;
    m_currentSmoothTime = m_smoothTimeNewLookAt;
}

void CameraController::HandleLook() {
    // While the camera hangs on the rig, the whole rig turns. Once detached, the camera turns
    // alone and the rig keeps its heading.
    SceneObject& turned = m_camera->Owner().Parent() ? Owner() : m_camera->Owner();
    // Asked before the smoothing time is read, because WantedLook may change it.
    const Vector3 wanted = WantedLook(turned);
    // A smoothing time of 0 stands for a jump, so the cap on the turning speed is lifted for it.
    const float maxSpeed = m_currentSmoothTime == 0 ? kInfinity : kFastestTurn;
    turned.SetForward(
        SmoothDamp(turned.Forward(), wanted, m_smoothVelocity, m_currentSmoothTime, maxSpeed, Time::Delta()));
}

Vector3 CameraController::WantedLook(const SceneObject& turned) {
    if (m_look == Look::Automatic) return AutomaticLook(turned.Position());
    if (m_look == Look::AtPoint) return m_customLookAtPosition - turned.Position();
    if (m_customLookAtTarget) return m_customLookAtTarget->Position() - turned.Position();
    // The target is gone: hold the present direction for this frame, and look automatically from
    // the next.
    StopLookAt();
    return turned.Forward();
}

// Blends the route's direction with an offset that keeps its full length, so the survivors soon
// prevail: 20 units away and at 0.1, they weigh 2 against 0.9 for a route vector of length 1.
Vector3 CameraController::AutomaticLook(Vector3 from) {
    const Vector3 alongRoute = m_follower->Sample().up;
    const CrowdManager::PawnSet& survivors = Crowd().GetPawnsInTeam(Team::SURVIVOR);
    if (!survivors.empty()) {
        // Once per launch, the turn to the first survivors starts slowly instead of carrying on
        // with the jump used for the default target.
        if (std::exchange(m_firstPawnSpawn, false)) m_currentSmoothTime = m_smoothTimeNewLookAt;
        return Lerp(alongRoute, CenterOf(survivors) - from, m_autoLookPercent);
    }
    if (!m_defaultLookAt) return alongRoute;
    // Zeroed on every frame spent on the default target, as LateUpdate raises it again after each
    // turn.
    m_currentSmoothTime = 0;
    return Lerp(alongRoute, m_defaultLookAt->Position() - from, m_autoLookPercent);
}

// The duration is a factor on m_FOVSmoothTime, not a time. Each step rebuilds the projection, with
// the mirroring as it was when the change began.
void CameraController::SetFOV(float fov, float fovDuration) {
    m_lastFovTween.Kill();
    m_lastFovTween =
        Tween::Member(m_camera, m_camera->fieldOfView, fov, m_FOVSmoothTime * fovDuration)
            .OnUpdate({this, [this, isMirror = IsLevelMirrored()] { ResetProjectionMatrix(isMirror); }});
}

void CameraController::ResetProjectionMatrix(bool isMirror) {
    // Starts from a fresh projection each time; mirroring one that is already mirrored would turn
    // it back. The flip also reverses the winding of triangles, so culling has to be inverted with
    // it.
    m_camera->ResetProjection();
    if (isMirror) m_camera->SetProjection(m_camera->Projection() * ScaleMatrix({-1, 1, 1}));
    World::Get<Rendering>().invertCulling = isMirror;
}

void CameraController::SetOverrideTarget(Ref<SceneObject> overrideTransform) {
    m_overrideTransform = overrideTransform;
    // Detached first, so that the pose counts in the scene's space and the rig no longer carries
    // the camera along.
    m_camera->Owner().SetParent({});
    m_camera->Owner().SetPose(overrideTransform->Position(), overrideTransform->Rotation());
}

void CameraController::ResetOverrideTarget() {
    m_overrideTransform = {};
    m_smoothVelocity = kZero;
}

void CameraController::OnLaunchGame() {
    // The helicopter's parts dress themselves when they are enabled.
    m_helicopter->SetActive(true);
    ForgetRoute();
    // Comes after ForgetRoute, whose tweens could otherwise still write to the speed and the field
    // of view. The projection is rebuilt at the end, from the restored field of view.
    m_follower->followSpeed = m_originalSpeed;
    m_follower->SetEnabled(true);
    m_speedFactor = 1;
    m_firstPawnSpawn = true;
    m_endGameCameraAboutToBeActive = false;
    m_camera->fieldOfView = m_originalFOV;
    ReparentCamera();
    ResetProjectionMatrix(IsLevelMirrored());
}

void CameraController::ForgetRoute() {
    m_helicopter->SetActive(false);
    m_look = Look::Automatic;
    m_autoLookPercent = 1;
    m_currentSmoothTime = 0;
    m_lastSpeedTween.Kill();
    m_lastFovTween.Kill();
    m_currentBlocker = {};
    m_shouldBlockerResetLook = IsEndGameCameraActive = HasArrivedToEndPoint = false;
}

// Undoes SetOverrideTarget, and the changes that the ending made to the helicopter's pose.
void CameraController::ReparentCamera() {
    m_camera->Owner().SetParent(m_zoomWrapper);
    m_camera->Owner().SetLocalPose(kZero, kNoRotation);
    m_overrideTransform = {};
    m_helicopter->SetLocalPose(m_originalHelicopterPos, m_originalHelicopterRotation);
}

void CameraController::OnGameOver() {
    m_follower->SetEnabled(false);
    m_defaultLookAt = {};
    if (LevelIndex() == 0) ForgetRoute();
}

void CameraController::OnSplineEnd() {
    HasArrivedToEndPoint = true;
    m_follower->SetEnabled(false);
    // The same follower later flies the departure spline, whose end must not start the slow motion
    // and zoom again.
    if (IsEndGameCameraActive) return;
    // The fade releases the slow motion as it begins; one started after that would be held for good.
    if (!m_endGameCameraAboutToBeActive)
        SingletonHelper::Get<SlowmoManager>()->ConstantAttackSlowMo(Dosage::EndSlowmo, 0);
    SetFOVMultiplier(Dosage::EndGameFOV, 1);
    m_autoLookPercent = 0;
}

void CameraController::OnEndReached() {
    // Stays set until the next launch, so a second call does nothing.
    if (std::exchange(m_endGameCameraAboutToBeActive, true)) return;
    SingletonHelper::Get<SlowmoManager>()->ConstantDecaySlowMo(kFadeSeconds);
    SingletonHelper::Get<FadeToColor>()->Show(kFadeSeconds, kFadeSeconds, kBlack,
                                              {this, &CameraController::OnEndReachedInternal});
}

void CameraController::OnEndReachedInternal() {
    const SceneObject& pad = SingletonHelper::Get<EndGameHelicopterPoint>()->Owner();
    m_follower->SetEnabled(false);
    // The rig moves first, because the helicopter rides on it and the look-at offset below is in
    // its space.
    Owner().SetPose(pad.Position(), LookRotation(pad.Forward()));
    m_helicopter->SetLocalRotation(kNoRotation);
    m_helicopter->SetActive(true);
    SetOverrideTarget(SingletonHelper::Get<EndGameCameraPoint>()->Owner());
    m_camera->Owner().LookAt(Owner().ToWorld(m_endGameLookAtOffset));

    // Set before the listeners and the crowd are told, so that whatever they run already sees it.
    // CrowdManager stops counting kills from here on.
    IsEndGameCameraActive = true;
    OnEndReachedCallback();
    Crowd().OnEndReached();
    ResetProjectionMatrix(Random::Range(0, 2) == 0);
}

// The rig steps under the helicopter first, so that it banks about the helicopter and not about the roof's
// edge.
void CameraController::OnVictory() {
    const Vector3 seat = m_helicopter->LocalPosition();
    // With a seat of (0, 2, 5), the rig moves 5 forward and the helicopter's local z drops from 5
    // to 0, so the helicopter itself stays where it was.
    const Vector3 start = Owner().Position() + Owner().Forward() * seat.z;
    const Ref<Spline> departure = SingletonHelper::Get<EndGameCameraSpline>()->GetSpline();
    // The spline has to begin where the rig will stand, or the rig would leap when the follower
    // takes over.
    departure->MovePoint(0, start);
    m_follower->SetSpline(departure);
    m_follower->SetEnabled(true);
    m_follower->followSpeed = 0;

    Owner().SetPosition(start);
    m_helicopter->SetLocalPose({seat.x, seat.y, 0}, kNoRotation);
    Tween::Rotation(Owner(), Euler(0, EulerAngles(Owner().Rotation()).y, -20), 1.5f);
    m_hasUpdatedEndRotation = true;
    m_smoothVelocity = kZero;
    m_speedFactor = 1;
}

// Each frame covers a share of the angle that is left, 6% for a frame of 0.02 seconds, so the bank
// eases in. The speed instead climbs from 0 at a steady rate up to its limit.
void CameraController::FlyAway() {
    const Quaternion banked = m_follower->Sample().Rotation() * Euler(kDepartureBank);
    Owner().SetRotation(Slerp(Owner().Rotation(), banked, 3 * Time::Delta()));
    m_follower->followSpeed = MoveTowards(m_follower->followSpeed, Dosage::HelicopterDepartureSpeed,
                                          Time::Delta() * Dosage::HelicopterDepartureAccel);
}

}  // namespace kavrel
