#pragma once

#include "platform/base/Geometry.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Canvas;

/// Switches the animator beside it, which makes its object throb.
class PunchScale final : public Component {
public:
    void StartPunch() { SetPunching(true); }
    void StopPunch() { SetPunching(false); }

private:
    void SetPunching(bool punching);
};

/// Keeps further canvases off while the view beside it is hidden.
class HideCanvas final : public Component {
public:
    static void Describe(Type<HideCanvas>& type);

private:
    void Wake() override;
    void SetCanvasesEnabled(bool enabled);

    std::vector<Ref<Canvas>> m_canvases;
};

/// Fits a full-screen rectangle into the safe area, less a strip at the top. Its bottom edge stays.
class PinToSafeArea final : public Component {
public:
    /// The offsets applied last.
    Vector2 OffsetMin{};
    Vector2 OffsetMax{};

private:
    void Start() override;
    void Update() override;

    Rect lastSafeArea;
};

/// A label that pops in when used, and soon goes again.
class ComingSoonButton final : public Component {
public:
    static void Describe(Type<ComingSoonButton>& type);
    void OnUsed();

private:
    void Start() override { Owner().SetActive(false); }

    Tween m_currentTween;
};

}  // namespace kavrel
