/*
 * Places children in rows, columns or grids, and fits a rectangle to its content. A change marks
 * the layouts on the object and its parent stale and queues them with UiSystem; ArrangeIfStale
 * later clears the mark and runs Arrange. A group's Arrange collects its Members with the sizes
 * they ask for, measures them against the room Inside the padding, and writes sizes and positions
 * to the children's RectTransforms. Such a write can mark the layouts stale again, so an Arrange
 * must reach a state in which it changes no more sizes.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/Type.h"
#include "platform/ui/Text.h"
#include "platform/ui/detail/UiSystem.h"

namespace kavrel {
namespace {

// Puts the low edge of the rectangle at `low` in the parent's space. The local position is the
// pivot's, so the edge's distance from it is taken off: 100 wide with a pivot of 0.5, Min is -50,
// and a low of 10 gives position 60. Min depends on the size, so the size must be set first.
void MoveCorner(RectTransform& rect, int axis, float low) {
    Vector3 position = rect.Owner().LocalPosition();
    position[axis] = low - rect.GetRect().Min()[axis];
    rect.Owner().SetLocalPosition(position);
}

template <class T>
void Change(Component& component, T& field, T value) {
    if (std::exchange(field, value) != value) Layout::Invalidate(component.Owner());
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("preferredSize", &LayoutElement::m_preferredSize)
        .Field("minSize", &LayoutElement::m_minSize)
        .Field("flexibility", &LayoutElement::m_flexibility)
        .Field("ignored", &LayoutElement::m_ignored);
}

void LayoutElement::SetPreferredSize(Vector2 size) { Change(*this, m_preferredSize, size); }
void LayoutElement::SetMinSize(Vector2 size) { Change(*this, m_minSize, size); }
void LayoutElement::SetIgnored(bool ignored) { Change(*this, m_ignored, ignored); }

// Goes one level up and no further. Layouts higher up hear of it when a rectangle between them
// changes size, since RectTransform::Refresh calls this again. A layout that is already stale is
// not queued twice.
void Layout::Invalidate(SceneObject& object) {
    for (SceneObject* holder : {&object, object.Parent().Get()}) {
        if (!holder) continue;
        holder->Notify<Layout>([](Layout& layout) {
            if (!std::exchange(layout.m_stale, true)) World::Get<detail::UiSystem>().Enqueue(layout);
        });
    }
}

void Layout::ArrangeIfStale() {
    // The mark goes before Arrange runs, so that a change made while arranging can queue the
    // layout again. A disabled layout loses its mark too, and OnEnable sets it anew.
    if (std::exchange(m_stale, false) && IsActiveAndEnabled()) Arrange();
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::m_padding).Field("alignment", &LayoutGroup::m_alignment);
}

std::span<LayoutGroup::Member> LayoutGroup::Members() {
    m_members.clear();
    for (SceneObject* child : Owner().Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!rect || !child->IsActiveSelf() || (element && element->IsIgnored())) continue;

        Member member{rect.Get(), rect->Size(), 0, false};
        if (const Ref<Text> text = child->GetComponent<Text>()) {
            // A wrapping text keeps its width and asks for the height that follows from it; any
            // other keeps its height and asks for a width.
            const int axis = text->Wraps() ? 1 : 0;
            member.size[axis] = text->PreferredSize()[axis];
            member.shrinks = true;
        }
        if (element) {
            member.flexibility = element->Flexibility();
            const Vector2 preferred = element->PreferredSize();
            // Chosen for each side alone: size (80, 30) with preferred (-1, 50) and minimum (100,
            // 0) becomes (80, 50), then (100, 50).
            member.size =
                glm::max(glm::mix(member.size, preferred, glm::greaterThanEqual(preferred, Vector2(0))),
                         element->MinSize());
        }
        m_members.push_back(member);
    }
    return m_members;
}

Rect LayoutGroup::Inside() const {
    const Rect whole = GetRectTransform().GetRect();
    return {whole.x + m_padding.x, whole.y + m_padding.y, whole.width - 2 * m_padding.x,
            whole.height - 2 * m_padding.y};
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::m_spacing);
}

Vector2 LineLayout::SizeOf(std::span<const Member> members) const {
    Vector2 size{};
    for (const Member& member : members) {
        // Spacing counts only between members: three of 50 with spacing 10 take 170. No members
        // take nothing.
        size[m_axis] += member.size[m_axis] + (&member == members.data() ? 0 : m_spacing);
        size[1 - m_axis] = std::max(size[1 - m_axis], member.size[1 - m_axis]);
    }
    return size;
}

// Flexible members take up what is spare or give up what is lacking; failing those, texts give it up.
void LineLayout::ShareOut(std::span<Member> members, float spare) const {
    const bool anyFlexible =
        std::ranges::any_of(members, [](const Member& member) { return member.flexibility > 0; });
    // Flexible members share by flexibility: 90 spare between 1 and 2 gives 30 and 60. Without
    // any, only texts in a row that is too narrow change, by width: 80 lacking takes 20 from a
    // text of 100 and 60 from one of 300.
    const auto weightOf = [&](const Member& member) {
        return anyFlexible                                  ? member.flexibility
               : member.shrinks && spare < 0 && m_axis == 0 ? member.size.x
                                                            : 0;
    };
    float total = 0;
    for (const Member& member : members) total += weightOf(member);
    // Nobody can give or take, and the division below would be by zero.
    if (total <= 0) return;
    for (Member& member : members)
        member.size[m_axis] = std::max(member.size[m_axis] + spare * weightOf(member) / total, 0.0f);
}

void LineLayout::Arrange() {
    const std::span<Member> members = Members();
    const Rect inside = Inside();
    const Vector2 fraction = FractionOf(m_alignment);
    const int across = 1 - m_axis;
    ShareOut(members, (inside.Size() - SizeOf(members))[m_axis]);

    // Positions grow upwards, so a column is filled from its last member.
    if (m_axis == 1) std::ranges::reverse(members);
    // Measured afresh because ShareOut changed the sizes. What is still spare goes before the
    // first member according to the alignment.
    float pen = (inside.Min() + (inside.Size() - SizeOf(members)) * fraction)[m_axis];
    for (const Member& member : members) {
        RectTransform& rect = *member.rect;
        // Resizing a child marks this layout stale again through Refresh, so tiny differences are
        // let be.
        if (Distance(member.size, rect.Size()) > 0.01f) rect.SetSize(member.size);
        MoveCorner(rect, m_axis, pen);
        pen += member.size[m_axis] + m_spacing;
        if (rect.AnchorMin()[across] != rect.AnchorMax()[across]) continue;
        MoveCorner(rect, across, (inside.Min() + (inside.Size() - member.size) * fraction)[across]);
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::m_cellSize)
        .Field("spacing", &GridLayout::m_spacing)
        .Field("columns", &GridLayout::m_columns);
}

void GridLayout::SetCellSize(Vector2 size) { Change(*this, m_cellSize, size); }
void GridLayout::SetColumns(int columns) { Change(*this, m_columns, columns); }

size_t GridLayout::Columns() const {
    // n cells have n - 1 gaps, so one spacing is added to the width: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3 columns. At least one, because callers divide by the
    // result.
    return m_columns > 0
               ? m_columns
               : std::max(FloorToInt((Inside().width + m_spacing.x) / (m_cellSize.x + m_spacing.x)), 1);
}

Vector2 GridLayout::SizeOf(size_t count) const {
    // The rows are rounded up: 7 cells in 3 columns make 9 / 3 = 3 rows. With no cells, taking off
    // the spacing would go below zero, hence the clamp.
    const Vector2 cells(std::min(count, Columns()), (count + Columns() - 1) / Columns());
    return glm::max(cells * (m_cellSize + m_spacing) - m_spacing, 0.0f);
}

// Members supplies only the rectangles and their number here; the sizes it works out are not used,
// as each child gets the cell size.
void GridLayout::Arrange() {
    const std::span<Member> members = Members();
    const Vector2 size = SizeOf(members.size());
    const Vector2 corner = Inside().Min() + (Inside().Size() - size) * FractionOf(m_alignment);
    for (size_t i = 0; i < members.size(); ++i) {
        const Vector2 offset = Vector2(i % Columns(), i / Columns()) * (m_cellSize + m_spacing);
        members[i].rect->SetSize(m_cellSize);
        MoveCorner(*members[i].rect, 0, corner.x + offset.x);
        // Rows count down from the top while y grows upwards. Two rows of 100 with spacing 10 are
        // 210 high, so their low edges lie at 110 and 0.
        MoveCorner(*members[i].rect, 1, corner.y + size.y - offset.y - m_cellSize.y);
    }
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("width", &ContentSizeFitter::m_width).Field("height", &ContentSizeFitter::m_height);
}

void ContentSizeFitter::Arrange() {
    RectTransform& rect = GetRectTransform();
    const Ref<LayoutGroup> group = Owner().GetComponent<LayoutGroup>();
    const Ref<Text> text = Owner().GetComponent<Text>();
    // A group goes before a text, and with neither the rectangle keeps its size.
    const Vector2 content = group ? group->ContentSize() : text ? text->PreferredSize() : rect.Size();
    const Vector2 size(m_width ? content.x : rect.Size().x, m_height ? content.y : rect.Size().y);
    if (Distance(size, rect.Size()) > 0.01f) rect.SetSize(size);
}

}  // namespace kavrel
