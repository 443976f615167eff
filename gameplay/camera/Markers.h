#pragma once

#include "framework/core/Singleton.h"
#include "platform/spline/Spline.h"

// The places that a level shows the camera rig. Of each kind, the one that woke last counts.
namespace kavrel {

template <class T>
class LevelMarker : public Component {
private:
    void Wake() final { SingletonHelper::InitSingleton<T>(static_cast<T*>(this)); }
};

/// Where the camera stands to watch the boarding.
class EndGameCameraPoint final : public LevelMarker<EndGameCameraPoint> {};

/// Where the rig, and so the helicopter, waits.
class EndGameHelicopterPoint final : public LevelMarker<EndGameHelicopterPoint> {};

/// The helicopter's way out. Its first point is moved to the helicopter.
class EndGameCameraSpline final : public LevelMarker<EndGameCameraSpline> {
public:
    Ref<Spline> GetSpline() const { return Owner().GetComponent<Spline>(); }
};

/// Where the lobby's camera starts. It circles this object's first child.
class LevelOverviewPoint final : public LevelMarker<LevelOverviewPoint> {
public:
    static void Describe(Type<LevelOverviewPoint>& type);
    float TargetFOV() const { return m_targetFOV; }

private:
    void Start() override;
    void Update() override;

    float m_targetFOV = 80;
    float m_rotationSpeed = 10;
    bool m_preventMove = false;
};

}  // namespace kavrel
