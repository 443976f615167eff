/*
 * Stages the lobby's view: on start the marker gives the camera its own pose and field of view,
 * then circles it around the pivot while the lobby lasts. This works on the camera directly, which
 * the rig leaves alone as long as the override set in Start holds.
 */
#include "gameplay/camera/Markers.h"

#include "framework/levels/LevelManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/spawning/Parachute.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"

namespace kavrel {

void LevelOverviewPoint::Describe(Type<LevelOverviewPoint>& type) {
    type.Field("m_targetFOV", &LevelOverviewPoint::m_targetFOV)
        .Field("m_rotationSpeed", &LevelOverviewPoint::m_rotationSpeed)
        .Field("m_preventMove", &LevelOverviewPoint::m_preventMove);
}

void LevelOverviewPoint::Start() {
    CameraController& rig = CameraRig();
    if (!m_preventMove) rig.SetOverrideTarget(Owner());
    rig.GetCamera()->fieldOfView = m_targetFOV;
    rig.ResetProjectionMatrix(IsLevelMirrored());
}

void LevelOverviewPoint::Update() {
    // With m_preventMove the camera never left the rig, so it must not be circled either.
    if (GameState() != NEGameState::LOBBY || m_preventMove || Parachute::LastParachute) return;
    if (!SingletonHelper::Get<LevelManager>()->CurrentLevel) return;
    SceneObject& camera = CameraRig().GetCamera()->Owner();
    // The marker needs at least one child, the pivot.
    const Vector3 pivot = Owner().Child(0).Position();
    camera.RotateAround(pivot, kUp, m_rotationSpeed * Time::Delta());
    camera.LookAt(pivot);
    World::Get<Rendering>().invertCulling = IsLevelMirrored();
}

}  // namespace kavrel
