#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace kavrel {

/// Overrules the size that a layout gives its object.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    /// A negative side is left as it would be.
    Vector2 PreferredSize() const { return m_preferredSize; }
    void SetPreferredSize(Vector2 size);
    Vector2 MinSize() const { return m_minSize; }
    void SetMinSize(Vector2 size);
    /// Its share of the room that is left over in a row or column.
    float Flexibility() const { return m_flexibility; }
    bool IsIgnored() const { return m_ignored; }
    void SetIgnored(bool ignored);

private:
    Vector2 m_preferredSize{-1};
    Vector2 m_minSize{};
    float m_flexibility = 0;
    bool m_ignored = false;
};

/// Arranges rectangles. It works only after something changed, by the end of that frame.
class Layout : public UiComponent {
public:
    /// Tells the layouts on and above the object that its size or its contents changed.
    static void Invalidate(SceneObject& object);

    virtual void Arrange() = 0;
    void ArrangeIfStale();

protected:
    void OnEnable() override { Invalidate(Owner()); }
    void OnChildrenChanged() override { Invalidate(Owner()); }

private:
    bool m_stale = false;
};

/// Places its active children. They keep their sizes, but a text takes the room it needs.
class LayoutGroup : public Layout {
public:
    static void Describe(Type<LayoutGroup>& type);

    virtual Vector2 ContentSize() = 0;

protected:
    struct Member {
        RectTransform* rect;
        Vector2 size;
        float flexibility;
        bool shrinks;
    };

    /// Valid until the next call.
    std::span<Member> Members();
    Rect Inside() const;

    Vector2 m_padding{};
    Alignment m_alignment = Alignment::Center;

private:
    std::vector<Member> m_members;
};

/// A row or a column. Across it, a child that stretches with its parent is left alone.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    Vector2 ContentSize() override { return SizeOf(Members()) + m_padding * 2.0f; }
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    Vector2 SizeOf(std::span<const Member> members) const;
    void ShareOut(std::span<Member> members, float spare) const;

    int m_axis;
    float m_spacing = 0;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells in rows, from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_spacing; }
    /// 0 takes as many as fit.
    void SetColumns(int columns);

    Vector2 ContentSize() override { return SizeOf(Members().size()) + m_padding * 2.0f; }
    void Arrange() override;

private:
    size_t Columns() const;
    Vector2 SizeOf(size_t count) const;

    Vector2 m_cellSize{100};
    Vector2 m_spacing{};
    int m_columns = 0;
};

/// Sizes its own rectangle to the layout group or the text beside it.
class ContentSizeFitter final : public Layout {
public:
    static void Describe(Type<ContentSizeFitter>& type);
    void Arrange() override;

private:
    bool m_width = true;
    bool m_height = false;
};

}  // namespace kavrel
