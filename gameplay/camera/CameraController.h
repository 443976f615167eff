#pragma once

#include "framework/core/Singleton.h"
#include "platform/base/Geometry.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Camera;
class Interactible;
class Spline;
class SplineFollower;

/// The rig that carries the camera along a level's route. At the end it puts the camera down, and flies off
/// with the helicopter instead.
class CameraController final : public Component {
public:
    static constexpr float m_defaultFOV = 60;

    static void Describe(Type<CameraController>& type);

    Ref<Camera> GetCamera() const { return m_camera; }
    Ref<SceneObject> Helicopter() const { return m_helicopter; }
    /// What the rig is waiting for, if anything.
    Ref<Interactible> CurrentBlocker() const { return m_currentBlocker; }

    void SetSplineToFollow(Ref<Spline> spline);
    void SetSpeed(float speed);
    /// Brakes, and goes on as before once the element no longer blocks.
    void SetBlocker(Ref<Interactible> interactible);
    /// The slow turn towards it stays the base smoothing from then on.
    void SetBlockerWithLookAt(Ref<Interactible> interactible);
    void SetBlockerWithSpeed(Ref<Interactible> interactible, float speed);
    /// Paces the rest of the route as if it were `distance` long.
    void OnNPCReachedWaitZone(float distance);
    /// Fades to the view of the helicopter, once in a level.
    void OnEndReached();

    void SetLookAt(Ref<SceneObject> lookAt);
    void SetLookAt(Vector3 lookAt);
    void StopLookAt();
    /// 0 looks along the route's up vector, 1 at the survivors.
    void SetAutoLookPercent(float percent) { m_autoLookPercent = percent; }
    /// What stands for the survivors while there are none.
    void SetDefaultLookAt(Ref<SceneObject> target) { m_defaultLookAt = target; }

    void SetFOV(float fov, float fovDuration);
    void SetFOVMultiplier(float multiplier, float fovDuration) {
        SetFOV(m_defaultFOV * multiplier, fovDuration);
    }
    void ResetProjectionMatrix(bool isMirror);
    /// Takes the camera off the rig, puts it there, and leaves it alone.
    void SetOverrideTarget(Ref<SceneObject> overrideTransform);
    /// The camera turns again, but stays where it is.
    void ResetOverrideTarget();

    bool IsEndGameCameraActive = false;
    bool HasArrivedToEndPoint = false;
    /// As of the end of the last frame.
    Frustum FrustumPlanes;
    Event<> OnEndReachedCallback;

private:
    enum class Look { Automatic, AtTarget, AtPoint };

    void Wake() override;
    void Update() override;
    void LateUpdate() override;

    void OnLobby() { m_lastFovTween.Kill(); }
    void OnLaunchGame();
    void OnGameOver();
    void OnVictory();
    void ForgetRoute();
    void ReparentCamera();
    void OnSplineEnd();
    void OnEndReachedInternal();

    void FlyAway();
    void HandleBlocker();
    void HandleLook();
    void ChangeLook(Look look);
    Vector3 WantedLook(const SceneObject& turned);
    Vector3 AutomaticLook(Vector3 from);

    float m_smoothTime = 0.7f;
    float m_smoothTimeNewLookAt = 2.5f;
    float m_smoothTimeBlocker = 10;
    float m_speedSmoothTime = 0.5f;
    float m_FOVSmoothTime = 1;
    /// In the rig's space.
    Vector3 m_endGameLookAtOffset{};
    Ref<SceneObject> m_helicopter;
    Ref<SceneObject> m_zoomWrapper;

    Ref<SplineFollower> m_follower;
    Ref<Camera> m_camera;
    Vector3 m_originalHelicopterPos{};
    Quaternion m_originalHelicopterRotation = kNoRotation;
    float m_originalFOV = m_defaultFOV;
    float m_originalSpeed = 0;

    Look m_look = Look::Automatic;
    float m_autoLookPercent = 1;
    Ref<SceneObject> m_defaultLookAt;
    Ref<SceneObject> m_customLookAtTarget;
    Vector3 m_customLookAtPosition{};
    float m_currentSmoothTime = 0;
    Vector3 m_smoothVelocity{};
    bool m_firstPawnSpawn = false;
    Ref<SceneObject> m_overrideTransform;

    Ref<Interactible> m_currentBlocker;
    bool m_shouldBlockerResetLook = false;
    float m_lastSpeedBeforeStop = 0;
    float m_speedFactor = 1;
    Tween m_lastSpeedTween;
    Tween m_lastFovTween;
    bool m_endGameCameraAboutToBeActive = false;
    bool m_hasUpdatedEndRotation = false;
};

inline CameraController& CameraRig() { return *SingletonHelper::Get<CameraController>(); }

}  // namespace kavrel
