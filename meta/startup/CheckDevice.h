#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class Material;
class Mesh;

/// Times the drawing of the camera beside it for a few frames, and stores whether the device is a slow one.
class CheckDevice final : public Component {
public:
    static void Describe(Type<CheckDevice>& type);

    /// Also true when no benchmark has ever finished.
    static bool IsLowQuality();
    static bool IsInitialized();
    static void StoreVerdict(bool lowQuality);

    /// Draws for each millisecond of the measure.
    float TestScore = 0;

    void OnTestEnd() const;

private:
    enum class State { NotStarted, Measuring, Done };

    void Wake() override;
    void OnDestroy() override { StopDrawing(); }
    void OnPostRender();
    void StopDrawing();
    void MeasureFrame();

    Ref<Mesh> mesh;
    Ref<Material> mat;
    int _TotalDrawTimes = 0;
    int64_t _TotalDrawMilliseconds = 0;
    State _State = State::NotStarted;
    int _FrameCount = 0;
    bool m_drawing = false;
};

/// Tells a slow device by its Android version.
class DeviceDetection {
public:
    static bool IsLowDevice();
};

}  // namespace kavrel
