#pragma once

#include <array>

#include "platform/base/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

/// Shorthands for the anchors and the pivot. The "Fill" ones stretch with the parent.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillWidth,
    FillBottom,
    FillLeft,
    FillHeight,
    FillRight
};

/// Gives its object a rectangle that is tied to its parent's. The object's position is the pivot, so it can
/// be moved and scaled like any other; on a screen canvas, world positions are pixels.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    /// The object's own, added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space.
    Rect GetRect() const { return {-m_pivot.x * Size().x, -m_pivot.y * Size().y, Size().x, Size().y}; }
    Vector2 Size() const { return m_parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta; }
    void SetSize(Vector2 size) { SetSizeDelta(size - m_parentSize * (m_anchorMax - m_anchorMin)); }
    /// The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(m_sizeDelta, size); }

    /// Of the pivot, from its place between the anchors.
    Vector2 AnchoredPosition() const { return Vector2(Owner().LocalPosition()) + m_fromAnchor; }
    void SetAnchoredPosition(Vector2 position);

    /// Fractions of the parent's rectangle, and of this one. Changing them keeps the anchored position.
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    /// Of the bottom left and the top right corner, from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around this rectangle, in another object's space.
    Rect BoundsIn(const SceneObject& space) const;
    /// Never true while it is scaled to nothing.
    bool Contains(Vector2 worldPoint) const;

private:
    void OnCreated() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void ApplyPreset(Anchor anchor);
    void Change(Vector2& field, Vector2 value);
    /// Follows the parent's rectangle, and passes a change of its own on to the children.
    void Refresh();

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{};
    /// What turns the local position into the anchored one.
    Vector2 m_fromAnchor{};
    Vector2 m_parentSize{};
    Rect m_announced;
};

namespace detail {
struct UiState;
}

/// A component that works with its object's rectangle.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const;

    /// Changes what this object and all below it inherit as a canvas is drawn or touched. Called when
    /// disabled too.
    virtual void Affect(detail::UiState&) const {}

private:
    mutable Ref<RectTransform> m_rectTransform;
};

}  // namespace kavrel
