/*
 * Collects the visible or touchable parts of the canvases into one list, sorted from the bottom
 * layer up. Drawing takes that list as it is, and hit tests search it from the end. Fingers are
 * followed once before the update, and layouts are refreshed just before drawing. Each collection
 * refills the same buffer, so a span from `Collect` is good only until the next one. The static
 * `Ui` functions put their questions to the same system.
 */
#include "platform/ui/Ui.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/detail/GuiFrame.h"
#include "platform/ui/detail/Painter.h"
#include "platform/ui/detail/UiSystem.h"

namespace kavrel {
namespace detail {
namespace {

/// After the input has been read.
constexpr int kOrder = 100;

// A control takes part in touching even without a graphic, and even when disabled; `HitTest`
// decides later whether it can be clicked.
bool IsWanted(UiComponent& component, UiPurpose purpose) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    if (!graphic) return purpose == UiPurpose::Touching && dynamic_cast<const Control*>(&component);
    return graphic->IsEnabled() && (purpose == UiPurpose::Drawing || graphic->blocksTouches);
}

bool Covers(const UiItem& item, Vector2 point) {
    // The clip area is in the root canvas's space, so the point is converted there first.
    if (item.state.clip && !item.state.clip->Contains(item.state.root->Owner().ToLocal({point, 0})))
        return false;
    return item.component->GetRectTransform().Contains(point);
}

// Maps pixels to the range -1 to 1: on a screen 800 wide the factor is 0.0025, so x = 800 becomes
// 2 - 1 = 1.
Matrix4 ScreenToClip() { return PoseMatrix({-1, -1, 0}, kNoRotation, {2.0f / Screen::Size(), 0}); }

}  // namespace

UiSystem::UiSystem() : System(kOrder) { World::Get<Rendering>().OnDrawOverlay.Add(this, &UiSystem::Draw); }

void UiSystem::Refresh() {
    // Dead canvases go first, because the next loop dereferences the rest unchecked.
    std::erase_if(m_canvases, [](Ref<Canvas> canvas) { return !canvas; });
    for (const Ref<Canvas> canvas : m_canvases) canvas->FitToScreen();

    // Arranging one may enqueue others. Layouts that keep upsetting each other go on in the next frame.
    constexpr size_t kMostPerFrame = 4096;
    size_t done = 0;
    // The size is read anew at each turn and entries are fetched by index, since arranging may
    // grow the vector and move its storage. Only the handled front is erased afterwards.
    for (; done < std::min(m_staleLayouts.size(), kMostPerFrame); ++done) {
        if (const Ref<Layout> layout = m_staleLayouts[done])
            Guarded(*layout, [&] { layout->ArrangeIfStale(); });
    }
    m_staleLayouts.erase(m_staleLayouts.begin(), m_staleLayouts.begin() + done);
}

std::span<const UiItem> UiSystem::Collect(UiPurpose purpose, Canvas* only) {
    m_items.clear();
    for (const Ref<Canvas> canvas : m_canvases) {
        // By default only root canvases outside the world count; a canvas asked for by name of
        // `only` is taken whatever its mode.
        const bool wanted =
            only ? canvas == only : canvas && canvas->IsRoot() && canvas->mode != CanvasMode::World;
        if (wanted && canvas->Owner().IsActive()) Visit(canvas->Owner(), {.root = canvas.Get()}, purpose);
    }
    // The sort isn't stable by itself; the sequence keeps items of equal order as the tree was
    // walked.
    std::ranges::sort(m_items, {},
                      [](const UiItem& item) { return std::pair(item.state.order, item.sequence); });
    return m_items;
}

// The state is passed by value, so what a component changes reaches its own object and its
// descendants, but not its siblings.
void UiSystem::Visit(SceneObject& object, UiState state, UiPurpose purpose) {
    const size_t first = m_items.size();
    object.Notify<UiComponent>([&](UiComponent& component) {
        component.Affect(state);
        if (auto* control = dynamic_cast<Control*>(&component)) state.control = control;
        // The state stays empty for now, as a later component of this object may still change it.
        if (IsWanted(component, purpose)) m_items.push_back({&component, {}, m_items.size()});
    });
    // Drops this object's items and skips its whole subtree. A fully transparent one isn't drawn,
    // but can still take touches.
    if (state.hidden || (purpose == UiPurpose::Drawing ? state.tint.a <= 0 : !state.takesTouches)) {
        m_items.resize(first);
        return;
    }
    for (UiItem& item : std::span(m_items).subspan(first)) item.state = state;

    const Matrix4 toCanvas = state.toCanvas;
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        // Starts from the parent's saved matrix each time, so the poses of siblings don't add up.
        state.toCanvas =
            toCanvas * PoseMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Visit(*child, state, purpose);
    }
}

UiSystem::Hit UiSystem::HitTest(Vector2 point) {
    if (const GuiFrame* gui = World::Find<GuiFrame>(); gui && gui->Covers(point)) return {true};
    const std::span<const UiItem> items = Collect(UiPurpose::Touching);
    const auto top =
        std::find_if(items.rbegin(), items.rend(), [&](const UiItem& item) { return Covers(item, point); });
    if (top == items.rend()) return {};
    // The topmost item blocks even if its control can't be clicked, so a touch doesn't fall
    // through to what lies below.
    Control* control = top->state.control;
    const bool clickable =
        control && control->IsEnabled() && control->interactable && top->state.interactable;
    return {true, clickable ? control : nullptr};
}

bool UiSystem::IsOverUi(int fingerId) const {
    const auto finger = std::ranges::find(m_fingers, fingerId, &Finger::id);
    return finger != m_fingers.end() && finger->overUi;
}

void UiSystem::BeforeUpdate() {
    // A finger that is gone without a final touch must still let go of its control, or that would
    // stay pressed.
    std::erase_if(m_fingers, [](const Finger& finger) {
        const bool gone = std::ranges::count(Input::Touches(), finger.id, &Touch::fingerId) == 0;
        if (gone && finger.pressed) finger.pressed->SetPressed(false);
        return gone;
    });
    for (const Touch& touch : Input::Touches()) Follow(touch);
}

void UiSystem::Follow(const Touch& touch) {
    auto finger = std::ranges::find(m_fingers, touch.fingerId, &Finger::id);
    if (finger == m_fingers.end()) finger = m_fingers.insert(finger, {touch.fingerId});
    const Hit hit = HitTest(touch.position);
    finger->overUi = hit.blocked;
    // Only the start of a touch picks a control. Sliding off releases it, sliding back presses it
    // again, and sliding onto another does nothing; a click needs the touch to end on the control
    // it began on.
    if (touch.phase == TouchPhase::Began) finger->pressed = hit.control;

    const Ref<Control> pressed = finger->pressed;
    if (!pressed) return;
    const bool stillOnIt = hit.control == pressed;
    pressed->SetPressed(stillOnIt && touch.IsDown());
    if (stillOnIt && touch.phase == TouchPhase::Ended) Guarded(*pressed, [&] { pressed->Click(); });
}

void UiSystem::Draw() {
    Refresh();
    World::Get<Painter>().Paint(Collect(UiPurpose::Drawing), ScreenToClip(), {});
}

}  // namespace detail

bool Ui::IsOverUi(int fingerId) { return World::Get<detail::UiSystem>().IsOverUi(fingerId); }
bool Ui::IsOverUi(Vector2 screenPoint) { return World::Get<detail::UiSystem>().HitTest(screenPoint).blocked; }
Ref<Control> Ui::ControlAt(Vector2 screenPoint) {
    return World::Get<detail::UiSystem>().HitTest(screenPoint).control;
}
void Ui::ForceUpdate() { World::Get<detail::UiSystem>().Refresh(); }

Vector2 Ui::MiddleOf(const Control& control) {
    return control.Owner().ToWorld({control.GetRectTransform().GetRect().Center(), 0});
}

// Works in two passes, since `ControlAt` collects again and overwrites the items that the first
// loop reads. A control whose middle is covered by something else is left out.
std::vector<Ref<Control>> Ui::ReachableControls() {
    std::vector<Ref<Control>> controls;
    for (const detail::UiItem& item : World::Get<detail::UiSystem>().Collect(detail::UiPurpose::Touching)) {
        if (item.component == item.state.control) controls.emplace_back(item.state.control);
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    std::erase_if(controls, [&](Ref<Control> control) {
        return !screen.Contains(MiddleOf(*control)) || ControlAt(MiddleOf(*control)) != control;
    });
    return controls;
}

}  // namespace kavrel
