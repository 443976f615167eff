/*
 * Shows and hides a view by moving one progress value between 0 and 1, which drives both its
 * opacity and its pop. `MoveTo` starts a move and `Arrive` ends it, each running its listeners.
 * The canvas is enabled during a move and while shown, and disabled once hidden. Named UI events
 * can start the same moves as direct calls.
 */
#include "platform/ui/UiView.h"

#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/UiSystem.h"

namespace kavrel {

void UiView::Describe(Type<UiView>& type) {
    type.Field("category", &UiView::m_category)
        .Field("startsShown", &UiView::m_startsShown)
        .Field("showOn", &UiView::m_showOn)
        .Field("hideOn", &UiView::m_hideOn)
        .Field("showSeconds", &UiView::m_showSeconds)
        .Field("hideSeconds", &UiView::m_hideSeconds)
        .Field("pops", &UiView::m_pops)
        .Field("onShowStarted", &UiView::onShowStarted)
        .Field("onShown", &UiView::onShown)
        .Field("onHideStarted", &UiView::onHideStarted)
        .Field("onHidden", &UiView::onHidden)
        .Method("Show", &UiView::Show)
        .Method("Hide", &UiView::Hide)
        .Method("ShowAtOnce", &UiView::ShowAtOnce)
        .Method("HideAtOnce", &UiView::HideAtOnce);
}

Ref<UiView> UiView::Find(std::string_view category, std::string_view name) {
    for (const Ref<UiView> view : World::FindAll<UiView>()) {
        if (view->m_category == category && view->Name() == name) return view;
    }
    return {};
}

std::vector<Ref<UiView>> UiView::OnScreen() {
    std::vector<Ref<UiView>> views = World::FindAll<UiView>();
    std::erase_if(views, [](Ref<UiView> view) { return view->IsHidden(); });
    return views;
}

// Adds a canvas if the object has none, so callers needn't check.
Canvas& UiView::GetCanvas() const {
    const Ref<Canvas> own = Owner().GetComponent<Canvas>();
    return own ? *own : Owner().AddComponent<Canvas>();
}

void UiView::Affect(detail::UiState& state) const {
    // Opacity runs at double speed: progress 0.25 is half opaque, and from 0.5 on the view is
    // solid while the pop goes on.
    state.tint.a *= Clamp01(m_progress * 2);
    // It goes on blocking as it fades, so that a second tap neither repeats the first nor falls through.
    state.interactable &= m_visibility != Visibility::Hiding;
}

void UiView::OnCreated() {
    // The first state is set directly, without a move, so no listener runs.
    m_visibility = m_startsShown ? Visibility::Shown : Visibility::Hidden;
    m_progress = m_startsShown ? 1 : 0;
    GetCanvas().SetEnabled(m_startsShown);
}

void UiView::Wake() { UiEvents::OnSent().Add(this, &UiView::Hear); }

void UiView::Hear(std::string_view event) {
    if (m_showOn.Contains(event)) Show();
    if (m_hideOn.Contains(event)) Hide();
}

void UiView::MoveTo(Visibility goal, float seconds) {
    const bool shows = goal == Visibility::Shown;
    const Visibility moving = shows ? Visibility::Showing : Visibility::Hiding;
    const bool underWay = m_visibility == moving;
    // A repeated call doesn't restart a move that is under way, but an instant one cuts it short.
    if (m_visibility == goal || (underWay && seconds > 0)) return;

    m_animation.Kill();
    m_visibility = moving;
    GetCanvas().SetEnabled(true);
    const float end = shows ? 1 : 0;
    // A reversed move goes on from the present progress, so the view doesn't jump.
    SetProgress(seconds > 0 ? m_progress : end);
    if (seconds > 0) {
        m_animation = Tween::Value(
                          this, [this] { return m_progress; }, [this](float value) { SetProgress(value); },
                          end, seconds)
                          .SetEase(Ease::Linear)
                          .SetRealTime()
                          .OnComplete(this, [this, goal] { Arrive(goal); });
    }
    // One failing listener must not leave a screen stuck halfway.
    if (!underWay) Guarded(*this, shows ? onShowStarted : onHideStarted);
    // The listener may have started another move; arriving now would overwrite it.
    if (seconds <= 0 && m_visibility == moving) Arrive(goal);
}

void UiView::Arrive(Visibility goal) {
    // State and canvas are settled before the listeners run, so one of them may start the next
    // move.
    m_visibility = goal;
    GetCanvas().SetEnabled(IsShown());
    (IsShown() ? onShown : onHidden)();
}

void UiView::SetProgress(float progress) {
    constexpr float kSmallestPop = 0.6f;
    m_progress = progress;
    // The easing overshoots 1, so the lerp must not clamp: the scale starts at 0.6, passes 1 and
    // settles there.
    if (m_pops)
        m_pops->SetLocalScale(Vector3(LerpUnclamped(kSmallestPop, 1, ApplyEase(Ease::OutBack, progress))));
}

}  // namespace kavrel
