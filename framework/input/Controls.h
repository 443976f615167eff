#pragma once

#include "framework/time/Timer.h"
#include "platform/base/Color.h"
#include "platform/ui/Button.h"

namespace kavrel::inline NarvLib {

/// A switch whose knob, its first child, slides across the image beside it.
class MobileToggle final : public Control {
public:
    static void Describe(Type<MobileToggle>& type);

    bool m_toggleEnabled = false;
    DataEvent<bool> m_onToggleEvent;

    void Click() override;

private:
    void OnEnable() override;
    Routine Slide();
    RectTransform& Knob() const { return RectTransform::Of(Owner().Child(0)); }
    Vector2 KnobPosition() const;
    Color StateColor() const { return m_toggleEnabled ? m_enabledColor : m_disabledColor; }

    float m_padding = 0;
    Color m_disabledColor = kWhite;
    Color m_enabledColor{0, 1, 0};
    EasingType m_easingType = EasingType::CUBIC_INOUT;
    /// Slides a second.
    float m_speed = 10;
    RoutineHandle m_currentRoutine;
};

/// Makes the button beside it deaf for a moment of real time after each click.
class ButtonAntiMasher final : public Component {
public:
    static void Describe(Type<ButtonAntiMasher>& type);

private:
    void Wake() override;

    float m_duration = 0.5f;
};

}  // namespace kavrel::inline NarvLib
