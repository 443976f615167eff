/*
 * Small interface behaviours that work independently of each other: switching an animation,
 * turning canvases on and off with a view, fitting a rectangle to the screen's safe area, and
 * popping up a short notice.
 */
#include "meta/widgets/Widgets.h"

#include "framework/core/Singleton.h"
#include "platform/animation/Animator.h"
#include "platform/input/Screen.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiView.h"

namespace kavrel {

void PunchScale::SetPunching(bool punching) { Owner().GetComponent<Animator>()->SetEnabled(punching); }

void HideCanvas::Describe(Type<HideCanvas>& type) { type.Field("m_canvases", &HideCanvas::m_canvases); }

void HideCanvas::Wake() {
    UiView& view = *Owner().GetComponent<UiView>();
    view.onShowStarted.Add(this, [this] { SetCanvasesEnabled(true); });
    view.onHidden.Add(this, [this] { SetCanvasesEnabled(false); });
    // The canvases start disabled and wait for the view's first show.
    SetCanvasesEnabled(false);
}

void HideCanvas::SetCanvasesEnabled(bool enabled) {
    for (const Ref<Canvas> canvas : m_canvases) canvas->SetEnabled(enabled);
}

void PinToSafeArea::Start() { SingletonHelper::InitSingleton<PinToSafeArea>(this, true); }

void PinToSafeArea::Update() {
    constexpr float kTopStripPixels = 50;
    const Rect safe = Screen::SafeArea();
    if (std::exchange(lastSafeArea, safe) == safe) return;
    RectTransform& rect = RectTransform::Of(Owner());
    const float unitsPerPixel = rect.Size().x / Screen::Size().x;
    OffsetMin = {safe.x * unitsPerPixel, 0};
    // The top edge sits 50 pixels below the safe area. On a 1080 by 2340 screen with a rectangle
    // 540 units wide, a safe top of 2240 gives (2240 - 50 - 2340) * 0.5 = -75 units.
    OffsetMax = (safe.Max() - Vector2(0, kTopStripPixels) - Screen::Size()) * unitsPerPixel;
    rect.SetOffsets(OffsetMin, OffsetMax);
}

void ComingSoonButton::Describe(Type<ComingSoonButton>& type) {
    type.Method("OnUsed", &ComingSoonButton::OnUsed);
}

void ComingSoonButton::OnUsed() {
    // The object is active for the whole cycle of about 2.1 seconds (grow, wait, shrink), so
    // further taps in that time are ignored.
    if (Owner().IsActiveSelf()) return;
    Owner().SetActive(true);
    m_currentTween.Kill();
    m_currentTween =
        Tween::Scale(Owner(), 1, 0.3f).From(kZero).SetEase(Ease::OutBack).OnComplete(this, [this] {
            m_currentTween = Tween::Scale(Owner(), 0, 0.3f).SetDelay(1.5f).SetEase(Ease::InCubic);
            m_currentTween.OnComplete(this, [this] { Owner().SetActive(false); });
        });
}

}  // namespace kavrel
