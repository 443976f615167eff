#pragma once

#include "platform/base/Color.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace kavrel {

class Canvas;
class Control;
class Graphic;
class Layout;
struct Touch;

namespace detail {

/// What an object inherits from those above it.
struct UiState {
    Canvas* root = nullptr;
    Matrix4 toCanvas{1};
    Color tint = kWhite;
    /// In the root canvas's space.
    std::optional<Rect> clip;
    int order = 0;
    bool hidden = false;
    bool takesTouches = true;
    bool interactable = true;
    /// The nearest one on or above the object.
    Control* control = nullptr;
};

/// A graphic or a control, with the state it is in.
struct UiItem {
    UiComponent* component;
    UiState state;
    size_t sequence;
};

enum class UiPurpose { Drawing, Touching };

/// Keeps the canvases fitted and laid out, and hands them the touches.
class UiSystem : public System {
public:
    struct Hit {
        bool blocked = false;
        /// Set only when it can be clicked.
        Ref<Control> control;
    };

    UiSystem();

    void Enlist(Ref<Canvas> canvas) { m_canvases.push_back(canvas); }
    void Enqueue(Ref<Layout> layout) { m_staleLayouts.push_back(layout); }
    void Refresh();

    /// From the bottom layer up: of one canvas, or of all on the screen. Valid until the next call.
    std::span<const UiItem> Collect(UiPurpose purpose, Canvas* only = nullptr);
    Hit HitTest(Vector2 point);
    bool IsOverUi(int fingerId) const;

private:
    struct Finger {
        int id;
        bool overUi;
        Ref<Control> pressed;
    };

    void BeginFrame() override { Refresh(); }
    void BeforeUpdate() override;
    void AfterUpdate() override { Refresh(); }
    void Visit(SceneObject& object, UiState state, UiPurpose purpose);
    void Follow(const Touch& touch);
    void Draw();

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<Layout>> m_staleLayouts;
    std::vector<UiItem> m_items;
    std::vector<Finger> m_fingers;
};

}  // namespace detail
}  // namespace kavrel
