/*
 * Keeps a rectangle tied to its parent's through anchors, a pivot and a size delta. Setters that
 * alter the shape go through Change to Refresh, which reads the parent's rectangle, moves the
 * object so that its anchored position holds, and passes a changed rectangle on to the layouts and
 * the children. The local position stays the one source of the placement; m_fromAnchor only
 * converts it, and m_parentSize lets Size work without looking up the parent.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Type.h"
#include "platform/ui/Layout.h"

namespace kavrel {
namespace {

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {0, 0, 1, 1};
        case Anchor::FillTop: return {0, 1, 1, 0};
        case Anchor::FillWidth: return {0, 0.5f, 1, 0};
        case Anchor::FillBottom: return {0, 0, 1, 0};
        case Anchor::FillLeft: return {0, 0, 0, 1};
        case Anchor::FillHeight: return {0.5f, 0, 0, 1};
        case Anchor::FillRight: return {1, 0, 0, 1};
        default: break;
    }
    // The cast needs the first nine anchors to have the same order as Alignment.
    const Vector2 point = FractionOf(static_cast<Alignment>(anchor));
    return {point.x, point.y, 0, 0};
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    // Before the first refresh the local position is still to be worked out, so the offset is the anchored
    // position.
    type.Setter<Anchor>("anchor", &RectTransform::ApplyPreset)
        .Field("at", &RectTransform::m_fromAnchor)
        .Field("size", &RectTransform::m_sizeDelta)
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

// Writes the fields without a Refresh, so the object moves only at the next one. TopLeft also puts
// the pivot at (0, 1), the centre of its anchors.
void RectTransform::ApplyPreset(Anchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    m_anchorMin = anchors.Min();
    m_anchorMax = anchors.Max();
    // A pivot that the data gave earlier stands.
    if (m_pivot == Vector2(0.5f)) m_pivot = anchors.Center();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Owner().SetLocalPosition({position - m_fromAnchor, Owner().LocalPosition().z});
}

void RectTransform::SetPivot(Vector2 pivot) { Change(m_pivot, pivot); }

// The size goes first, because the pivot's place is worked out from the new m_sizeDelta. Offsets
// of 10 and -10 give a delta of -20 and, with a pivot of 0.5, an anchored position of 0.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = GetRect().Min();
    const Vector2 max = GetRect().Max();
    return {Owner().ToWorld({min, 0}), Owner().ToWorld({min.x, max.y, 0}), Owner().ToWorld({max, 0}),
            Owner().ToWorld({max.x, min.y, 0})};
}

Rect RectTransform::BoundsIn(const SceneObject& space) const {
    Vector2 min(kInfinity);
    Vector2 max(-kInfinity);
    // All four corners count, since under rotation any of them can be the outermost.
    for (const Vector3 corner : WorldCorners()) {
        min = glm::min(min, Vector2(space.ToLocal(corner)));
        max = glm::max(max, Vector2(space.ToLocal(corner)));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::Contains(Vector2 worldPoint) const {
    const Vector3 scale = Owner().WorldScale();
    // A scale of zero cannot be undone by ToLocal, so it is ruled out first.
    return scale.x != 0 && scale.y != 0 && GetRect().Contains(Owner().ToLocal({worldPoint, 0}));
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) Refresh();
}

void RectTransform::Refresh() {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> above = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Rect frame = above ? above->GetRect() : Rect();
    m_parentSize = frame.Size();

    // The negated anchor point in the parent's space. A parent 200 wide with a centred pivot
    // starts at -100, so an anchor at 1 lies at 100 and this is -100.
    const Vector2 fromAnchor = -(frame.Min() + frame.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot));
    // Shifts the object by as much as its anchor point moved. If that parent grows to 300, the
    // value goes from -100 to -150 and local position 90 becomes 140; the anchored position is -10
    // before and after.
    Owner().SetLocalPosition(Owner().LocalPosition() +
                             Vector3(std::exchange(m_fromAnchor, fromAnchor) - fromAnchor, 0));

    // Children and layouts depend on the rectangle, not on where it lies, so the walk down ends
    // where it is unchanged.
    if (std::exchange(m_announced, GetRect()) == GetRect()) return;
    Layout::Invalidate(Owner());
    for (SceneObject* child : Owner().Children()) {
        if (const Ref<RectTransform> below = child->GetComponent<RectTransform>()) below->Refresh();
    }
}

RectTransform& UiComponent::GetRectTransform() const {
    if (!m_rectTransform) m_rectTransform = RectTransform::Of(Owner());
    return *m_rectTransform;
}

}  // namespace kavrel
