/*
 * Sizes canvases to the screen and passes visibility, order, fading and clipping down through the
 * UI state. A canvas works out whether it is the root when it is created and whenever its parent
 * changes, and only a root outside the scene is fitted. The Affect methods narrow the state they
 * are given, so what an outer object hides, blocks or clips stays so further in.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/detail/UiSystem.h"
#include "platform/ui/detail/WorldCanvasRenderer.h"

namespace kavrel {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("camera", &Canvas::camera)
        .Field("sortOrder", &Canvas::sortOrder);
}

Canvas& Canvas::RootCanvas() {
    const Ref<Canvas> above = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    const Vector2 ratio = Screen::Size() / referenceSize;
    switch (mode) {
        case CanvasMode::Fit: return std::min(ratio.x, ratio.y);
        case CanvasMode::MatchWidth: return ratio.x;
        case CanvasMode::MatchHeight: return ratio.y;
        default: return 1;
    }
}

void Canvas::FitToScreen() {
    if (!m_isRoot || mode == CanvasMode::World || ScaleFactor() <= 0) return;
    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vector2(0.5f));
    // The size is in units and the scale turns it back into pixels. A 1080 x 2400 screen with a
    // 540 x 960 reference has ratios 2 and 2.5, so Fit takes 2 and the canvas becomes 540 x 1200
    // units.
    rect.SetSize(Screen::Size() / ScaleFactor());
    Owner().SetPose({Screen::Size() / 2.0f, 0}, kNoRotation);
    Owner().SetLocalScale(Vector3(ScaleFactor()));
}

void Canvas::Affect(detail::UiState& state) const {
    state.hidden |= !IsEnabled() || (camera && !camera->IsActiveAndEnabled());
    // A root sets its order even when it is 0, while 0 on a nested canvas means that the order
    // from above stays.
    if (m_isRoot || sortOrder != 0) state.order = sortOrder;
}

void Canvas::OnCreated() {
    World::Get<detail::UiSystem>().Enlist(*this);
    OnParentChanged();
    if (mode == CanvasMode::World && !Owner().GetComponent<detail::WorldCanvasRenderer>()) {
        Owner().AddComponent<detail::WorldCanvasRenderer>();
    }
}

void Canvas::OnParentChanged() {
    m_isRoot = &RootCanvas() == this;
    FitToScreen();
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTouches", &CanvasGroup::blocksTouches)
        .Method("SetShown", &CanvasGroup::SetShown);
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksTouches = shown;
}

void CanvasGroup::Affect(detail::UiState& state) const {
    if (!IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    state.tint.a *= Clamp01(alpha);
    state.interactable &= interactable;
    state.takesTouches &= blocksTouches;
}

void Mask::Affect(detail::UiState& state) const {
    if (!IsEnabled()) return;
    const Ref<Image> image = Owner().GetComponent<Image>();
    const Rect area = image ? image->FilledPart() : GetRectTransform().GetRect();
    // The clip is an upright rectangle, so a rotated mask clips to the box around it.
    const Bounds box = Bounds{{area.Center(), 0}, {area.Size(), 0}}.Transformed(state.toCanvas);
    // Infinite limits stand in for a clip that is not there yet, so the first mask sets its own
    // box and later ones intersect with it: 0 to 100 and 50 to 200 leave 50 to 100.
    const Vector2 min = glm::max(Vector2(box.Min()), state.clip ? state.clip->Min() : Vector2(-kInfinity));
    const Vector2 max = glm::min(Vector2(box.Max()), state.clip ? state.clip->Max() : Vector2(kInfinity));
    state.clip = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace kavrel
