#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

namespace kavrel {

class Graphic;

/// Takes the touches on its rectangle, also while it is disabled. A touch that begins and ends on it is a
/// click.
class Control : public UiComponent {
public:
    static void Describe(Type<Control>& type);

    bool interactable = true;

    /// What a click does. Code may call it whatever the control's state.
    virtual void Click() = 0;

    void SetPressed(bool pressed) { m_pressed = pressed; }
    void Affect(detail::UiState& state) const override;

private:
    /// How it is drawn under a finger. Its object's own scale is left to the game.
    float m_pressedScale = 0.94f;
    bool m_pressed = false;
};

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    DataEvent<> onClick;

    /// Raises `onClick`, then sends its UI events.
    void Click() override;
    /// Its face: the graphic on its own object, or else the first one under it.
    Ref<Graphic> TargetGraphic() const;

private:
    UiEventNames m_sends;
};

class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    DataEvent<bool> onChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);
    void Click() override { SetOn(!m_isOn); }

private:
    void Wake() override;

    bool m_isOn = false;
    /// Active while the toggle is on.
    Ref<SceneObject> m_mark;
};

}  // namespace kavrel
