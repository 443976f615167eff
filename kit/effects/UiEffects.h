#pragma once

#include "kit/phone/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace kavrel::Lanthorn {

/// A button that can pulse and shine.
class LivelyButton : public Button {
public:
    static void Describe(Type<LivelyButton>& type);

    bool isPulsing() const { return pulsor >= 0; }
    /// Stopping leaves the scale where the pulse was.
    void SetPulsing(bool pulsing);
    bool isShining() const { return _shining; }
    /// Writes to the shared material, so every graphic that has it follows.
    void SetShining(bool shining);

private:
    void OnCreated() override;
    void Update() override;
    float PulseFactor() const { return 1 + pulseAmplitude * std::sin(pulsor); }

    /// The pulse's phase in radians, or negative when there is none.
    float pulsor = -1;
    float pulsePeriod = 2;
    float pulseAmplitude = 0.05f;
    bool _shining = false;
    Vector3 lastScale{};
};

/// A button that is felt when clicked.
class JuicyButton : public LivelyButton {
public:
    static void Describe(Type<JuicyButton>& type);

    /// After the haptic of each click.
    virtual void OnClick() {}

protected:
    void Wake() override;

private:
    Haptic haptic{0.25f, 0.8f};
};

/// An outline of many shifted copies, spread round an ellipse.
class SmoothOutline final : public Shadow {
public:
    static void Describe(Type<SmoothOutline>& type);

    int resolution = 16;
    Vector2 effectOffset{};

    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace kavrel::Lanthorn
