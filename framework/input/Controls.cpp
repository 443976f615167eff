/*
 * Drives two pieces of UI behaviour. The toggle flips its state on a click and lets a routine
 * slide the knob and blend the colour towards it, while OnEnable sets both at once. The
 * anti-masher switches its button off on a click and leaves a timer to switch it on again.
 */
#include "framework/input/Controls.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void MobileToggle::Describe(Type<MobileToggle>& type) {
    type.Base<Control>()
        .Field("m_toggleEnabled", &MobileToggle::m_toggleEnabled)
        .Field("m_padding", &MobileToggle::m_padding)
        .Field("m_disabledColor", &MobileToggle::m_disabledColor)
        .Field("m_enabledColor", &MobileToggle::m_enabledColor)
        .Field("m_easingType", &MobileToggle::m_easingType)
        .Field("m_speed", &MobileToggle::m_speed)
        .Field("m_onToggleEvent", &MobileToggle::m_onToggleEvent);
}

Vector2 MobileToggle::KnobPosition() const {
    // With a width of 100, a padding of 4 and a knob 30 wide, the knob sits at 66 when on and at 4
    // when off.
    return {m_toggleEnabled ? GetRectTransform().Size().x - m_padding - Knob().Size().x : m_padding, 0};
}

void MobileToggle::OnEnable() {
    Knob().SetAnchoredPosition(KnobPosition());
    Owner().GetComponent<Image>()->SetColor(StateColor());
}

void MobileToggle::Click() {
    m_toggleEnabled = !m_toggleEnabled;
    m_onToggleEvent(m_toggleEnabled);
    m_currentRoutine.Stop();
    // Checked after the event, since a listener may have deactivated the object. An inactive
    // toggle skips the slide, and OnEnable puts it in place later.
    if (Owner().IsActive()) m_currentRoutine = StartRoutine(Slide());
}

Routine MobileToggle::Slide() {
    const Ref<Image> background = Owner().GetComponent<Image>();
    // The slide starts from what is on screen, so a click in the middle of one turns it round
    // without a jump.
    const Vector2 fromPosition = Knob().AnchoredPosition();
    const Color fromColor = background->GetColor();
    for (float timer = 0; timer < 1;) {
        timer += Time::Delta() * m_speed;
        const float eased = Easing::Ease(m_easingType, timer);
        background->SetColor(Lerp(fromColor, StateColor(), eased));
        Knob().SetAnchoredPosition(Lerp(fromPosition, KnobPosition(), eased));
        co_await Wait::NextFrame();
    }
}

void ButtonAntiMasher::Describe(Type<ButtonAntiMasher>& type) {
    type.Field("m_duration", &ButtonAntiMasher::m_duration);
}

void ButtonAntiMasher::Wake() {
    const Ref<Button> button = Owner().GetComponent<Button>();
    const auto timer = std::make_shared<UnscaledTimer>(
        m_duration, this, [button] { button->interactable = true; }, true);
    // The click handler shares ownership of the timer, which would otherwise end with Wake. When
    // it fires, it sets interactable to true whatever other code has set meanwhile.
    button->onClick.Add(this, [button, timer] {
        button->interactable = false;
        timer->Start();
    });
}

}  // namespace kavrel::inline NarvLib
