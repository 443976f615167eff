#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

namespace kavrel {

class Canvas;

enum class Visibility { Hidden, Showing, Shown, Hiding };

/// A screen that fades in and out, in real time. It hides by switching its canvas off, so its objects go on
/// running.
class UiView final : public UiComponent {
public:
    static void Describe(Type<UiView>& type);
    /// The first view on an object of that name, or none.
    static Ref<UiView> Find(std::string_view category, std::string_view name);
    /// Those that are not hidden.
    static std::vector<Ref<UiView>> OnScreen();

    /// A view that starts shown raises nothing for it.
    DataEvent<> onShowStarted;
    DataEvent<> onShown;
    DataEvent<> onHideStarted;
    DataEvent<> onHidden;

    /// Each does nothing when the view is there already or, unless at once, on its way there.
    void Show() { MoveTo(Visibility::Shown, m_showSeconds); }
    void Hide() { MoveTo(Visibility::Hidden, m_hideSeconds); }
    void ShowAtOnce() { MoveTo(Visibility::Shown, 0); }
    void HideAtOnce() { MoveTo(Visibility::Hidden, 0); }

    Visibility GetVisibility() const { return m_visibility; }
    bool IsShown() const { return m_visibility == Visibility::Shown; }
    bool IsHidden() const { return m_visibility == Visibility::Hidden; }
    /// From 0, hidden, to 1, shown.
    float Progress() const { return m_progress; }
    Canvas& GetCanvas() const;

    void Affect(detail::UiState& state) const override;

private:
    void OnCreated() override;
    void Wake() override;
    void Hear(std::string_view event);
    void MoveTo(Visibility goal, float seconds);
    void Arrive(Visibility goal);
    void SetProgress(float progress);

    std::string m_category = "Screens";
    bool m_startsShown = false;
    UiEventNames m_showOn;
    UiEventNames m_hideOn;
    float m_showSeconds = 0.25f;
    float m_hideSeconds = 0.15f;
    /// Grows into place as the view shows.
    Ref<SceneObject> m_pops;

    Visibility m_visibility = Visibility::Hidden;
    float m_progress = 0;
    Tween m_animation;
};

}  // namespace kavrel
