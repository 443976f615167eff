/*
 * Draws controls as pressed or disabled and turns clicks into events. Affect only changes the
 * drawing state handed to it, and a click takes its own path whatever that state is. A button
 * raises its event and then sends its names in order, while a toggle flips and reports through
 * SetOn.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Type.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/detail/UiSystem.h"

namespace kavrel {
namespace {

constexpr Color kPressedTint{0.9f, 0.9f, 0.9f};
constexpr Color kIdleTint{0.78f, 0.78f, 0.82f};

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("pressedScale", &Control::m_pressedScale)
        .Method("Click", &Control::Click)
        .Method<bool>("SetInteractable", [](Control& control, bool on) { control.interactable = on; });
}

void Control::Affect(detail::UiState& state) const {
    if (!interactable) state.tint = state.tint * kIdleTint;
    // A control that covers much of the screen is a backdrop, which should not flinch.
    constexpr float kTallestButton = 400;
    const Rect area = GetRectTransform().GetRect();
    if (!m_pressed || m_pressedScale == 1 || area.height > kTallestButton) return;
    state.tint = state.tint * kPressedTint;
    // Scaling about the centre needs a shift of centre * (1 - scale): with the centre at x = 100
    // and a scale of 0.94, 6 + 94 is 100 again.
    state.toCanvas *=
        PoseMatrix({area.Center() * (1 - m_pressedScale), 0}, kNoRotation, Vector3(m_pressedScale));
}

void Button::Describe(Type<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick).Field("sends", &Button::m_sends);
}

void Button::Click() {
    onClick();
    for (const std::string& name : m_sends.names) UiEvents::Send(name);
}

Ref<Graphic> Button::TargetGraphic() const { return Owner().GetComponentInChildren<Graphic>(); }

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("mark", &Toggle::m_mark)
        .Field("onChanged", &Toggle::onChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    // The new value is stored before the event is raised, so a handler already sees it in IsOn.
    // Setting the same value again raises nothing.
    if (std::exchange(m_isOn, on) == on) return;
    if (m_mark) m_mark->SetActive(on);
    onChanged(on);
}

void Toggle::Wake() {
    if (m_mark) m_mark->SetActive(m_isOn);
}

}  // namespace kavrel
