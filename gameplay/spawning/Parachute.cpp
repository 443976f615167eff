/*
 * Drops a citizen onto a spawn zone's house, with the camera following. The fall ends in a landing
 * that grows the house, and after a short wait the newest parachute reveals the count, gives the
 * camera back and is destroyed. Several can be in the air at once, and the shared LastParachute
 * decides which one may do these closing steps. Entering the game cuts the drop short.
 */
#include "gameplay/spawning/Parachute.h"

#include "framework/core/ApplicationHelper.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/Markers.h"
#include "gameplay/spawning/SpawnZone.h"
#include "platform/base/Log.h"
#include "platform/tween/Tween.h"

namespace kavrel {
namespace {

constexpr float kDropHeight = 20;
constexpr float kLandingHeight = 0.8f;
constexpr float kDropSeconds = 5;
constexpr float kLingerSeconds = 1;
constexpr float kZoom = 0.3f;

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

// The placed position is taken as the ground. From 20 above, it sinks to 0.8 above in 5 seconds,
// which is 3.84 units a second.
void Parachute::Wake() {
    const Vector3 ground = Owner().Position();
    Owner().SetPosition(ground + kUp * kDropHeight);
    Tween::Position(Owner(), Axis::Y, ground.y + kLandingHeight, kDropSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, &Parachute::OnHouseReached);
    const Ref<CameraController> rig = SingletonHelper::Get<CameraController>();
    rig->ResetOverrideTarget();
    rig->SetLookAt(Owner());
    rig->SetFOVMultiplier(kZoom, 1);
    // Takes the role from an earlier parachute, which will then leave the camera and the count
    // alone.
    LastParachute = this;
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::INGAME,
                                                               {this, &Parachute::Vanish});
}

void Parachute::Start() { TargetSpawnZone->OpenTrapDoor(); }

void Parachute::OnHouseReached() {
    if (!TargetSpawnZone) return Vanish();
    Owner().SetActive(false);
    TargetSpawnZone->GrowHouse(LastParachute == this);
    // The zone does the waiting, since an inactive object runs no routine.
    ComponentExt::InvokeAfter(TargetSpawnZone, kLingerSeconds, {this, &Parachute::FinishLanding});
}

void Parachute::FinishLanding() {
    using SingletonHelper::IsSingletonSet;
    try {
        if (LastParachute == this) TargetSpawnZone->RevealCitizenCount();
        // Must come before Vanish, which clears the LastParachute that HandCameraBack compares
        // with.
        HandCameraBack();
        Vanish();
    } catch (const NullReference&) {
        Log::Error("Parachute null reference caught. {} {} {}", Word(ApplicationHelper::IsQuitting),
                   Word(IsSingletonSet<LevelOverviewPoint>()), Word(IsSingletonSet<CameraController>()));
        if (LastParachute == this) LastParachute = nullptr;
    }
}

void Parachute::HandCameraBack() {
    const bool inLobby = SingletonHelper::IsSingletonSet<NGameManager>() && GameState() == NEGameState::LOBBY;
    const Ref<CameraController> rig = SingletonHelper::Get<CameraController>();
    // An earlier parachute, or one that lands outside the lobby, must not pull the camera away
    // from its present target.
    if (!inLobby || LastParachute != this || !rig) return;
    const Ref<LevelOverviewPoint> overview = SingletonHelper::Get<LevelOverviewPoint>();
    rig->SetOverrideTarget(overview->Owner());
    rig->SetFOV(overview->TargetFOV(), 1);
}

void Parachute::Vanish() {
    // A newer parachute keeps its claim when an older one goes.
    if (LastParachute == this) LastParachute = nullptr;
    Destroy(Owner());
}

}  // namespace kavrel
