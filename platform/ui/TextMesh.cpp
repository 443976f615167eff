/*
 * Draws two things in the scene through custom draw calls: rich text, and a canvas placed in the
 * world. The text is laid out around the origin at a fixed em, only when needed, and its pose
 * brings it to world size. Its mesh is rebuilt at each draw, whereas the canvas hands the items
 * collected from it to the same painter.
 */
#include "platform/ui/TextMesh.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Lettering.h"
#include "platform/ui/detail/Painter.h"
#include "platform/ui/detail/WorldCanvasRenderer.h"

namespace kavrel {
namespace {

/// The size that the text is set at, and that its <size> tags are relative to.
constexpr float kLayoutEm = 32;

}  // namespace

void TextMesh::Describe(Type<TextMesh>& type) {
    type.Base<Renderer>()
        .Field("text", &TextMesh::m_text)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("color", &TextMesh::m_color)
        .Field("alignment", &TextMesh::m_alignment)
        .Field("outline", &TextMesh::m_outline)
        .Field("outlineColor", &TextMesh::m_outlineColor)
        .Field("facesCamera", &TextMesh::m_facesCamera)
        .Field("onTop", &TextMesh::m_onTop)
        .Method<std::string>("SetText", &TextMesh::SetText);
}

void TextMesh::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    // An empty extent marks the layout as stale; the next `Extent` sets it again.
    m_extent.reset();
}

Vector2 TextMesh::Extent() const {
    if (!m_extent) {
        m_layout.Parse(m_text, kLayoutEm);
        m_extent = m_layout.Break(kInfinity, 1, 1) / kLayoutEm;
        m_layout.Place({}, m_alignment);
    }
    return *m_extent;
}

// Wide enough for any alignment and any turn towards the camera.
Bounds TextMesh::WorldBounds() const {
    // No corner is farther from the origin than the diagonal. A text of 3 by 4 ems gets a cube
    // with sides of 10 ems, 5 each way.
    return Bounds{kZero, Vector3(2 * Length(Extent()) * Em())}.Transformed(Owner().WorldMatrix());
}

void TextMesh::Submit(DrawList& list) { list.AddCustom(*this, Material::kBlendedQueue + m_onTop); }

void TextMesh::DrawCustom(const View& view) {
    detail::Painter& painter = World::Get<detail::Painter>();
    // Called for its side effect: the letters read below must be up to date.
    Extent();
    m_mesh.vertices.clear();
    detail::AddLetters(m_mesh, m_layout, m_color, painter.atlas);
    detail::AddOutlines(m_mesh, m_outline, 0, m_outlineColor);

    // Taking the absolute scale removes any mirroring by the object, and the negated x makes up
    // for a view that inverts culling.
    Vector3 scale = glm::abs(Owner().WorldScale()) * Em() / kLayoutEm;
    if (view.invertCulling) scale.x = -scale.x;
    const Matrix4 pose =
        PoseMatrix(Owner().Position(), m_facesCamera ? view.rotation : Owner().Rotation(), scale);
    painter.Paint(m_mesh, view.viewProjection * pose, {.depthTest = !m_onTop});
}

namespace detail {

Bounds WorldCanvasRenderer::WorldBounds() const {
    const Rect area = RectTransform::Of(Owner()).GetRect();
    return Bounds{{area.Center(), 0}, {area.Size(), 0}}.Transformed(Owner().WorldMatrix());
}

void WorldCanvasRenderer::Submit(DrawList& list) { list.AddCustom(*this); }

void WorldCanvasRenderer::DrawCustom(const View& view) {
    const Ref<Canvas> canvas = Owner().GetComponent<Canvas>();
    if (!canvas) return;
    const auto items = World::Get<UiSystem>().Collect(UiPurpose::Drawing, canvas.Get());
    World::Get<Painter>().Paint(items, view.viewProjection, {.depthTest = true});
}

}  // namespace detail
}  // namespace kavrel
