/*
 * Draws a line through its points as a flat ribbon turned towards the camera. Each Submit rebuilds
 * the ribbon for the camera of the given list, in a mesh that is created at the first need and
 * kept until the renderer is destroyed. Width and colour are sampled by the fraction of pieces
 * passed, not by length.
 */
#include "platform/render/LineRenderer.h"

#include "platform/assets/Assets.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"

namespace kavrel {
namespace {

/// A line of few points is cut into at least this many pieces, so that its width and colour can vary along
/// it.
constexpr size_t kFewestPieces = 16;

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("widthAlong", &LineRenderer::widthAlong)
        .Field("colorAlong", &LineRenderer::colorAlong);
}

LineRenderer::~LineRenderer() { Destroy(m_ribbon); }

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : Owner().ToWorld(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? kZero : WorldPoint(0)};
    for (size_t i = 1; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    // The ribbon reaches half a width to either side of its points, which this covers while
    // `widthAlong` stays within 1.
    bounds.size += width;
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2 || !material) return;
    if (!m_ribbon) m_ribbon = Assets::Create<Mesh>("Line");
    MeshData& ribbon = m_ribbon->Edit();
    ribbon.Clear();

    const size_t spans = points.size() - 1;
    // Rounds up: 3 points make 2 spans of 8 cuts, 4 points make 3 spans of 6, and from 16 spans on
    // each is a single piece.
    const size_t cuts = (kFewestPieces + spans - 1) / spans;
    for (uint32_t i = 0; i <= spans * cuts; ++i) {
        // The last step would fall in a span past the end. With 2 spans of 8 cuts, i = 16 is held
        // to span 1, at 8 / 8 of its way.
        const size_t span = std::min(i / cuts, spans - 1);
        const Vector3 from = WorldPoint(span);
        const Vector3 to = WorldPoint(span + 1);
        const Vector3 point = Lerp(from, to, static_cast<float>(i - span * cuts) / static_cast<float>(cuts));
        const float along = static_cast<float>(i) / static_cast<float>(spans * cuts);
        const Vector3 toCamera = list.GetView().position - point;
        // At right angles to both the line and the view, so the ribbon shows its full width from
        // wherever the camera is.
        const Vector3 side =
            Normalized(Cross(to - from, toCamera)) * (0.5f * width * widthAlong.Evaluate(along));
        const Color32 color = Color32::From(colorAlong.Evaluate(along));
        ribbon.vertices.push_back({point - side, toCamera, {along, 0}, color});
        ribbon.vertices.push_back({point + side, toCamera, {along, 1}, color});
        // Joins this pair of vertices to the one before: i = 1 uses 0, 1, 3, 2.
        if (i > 0) ribbon.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    // The vertices are in world space already, hence the identity matrix.
    list.Add(*m_ribbon, *material, Matrix4(1), block.Over(material->Instanced()));
}

}  // namespace kavrel
