/*
 * Draws canvas graphics and single meshes as batches of textured quads. For a list of items,
 * Gather has Append move each graphic's vertices into canvas space, tint and clip them, and join
 * neighbours that share canvas, material and texture into one run. Upload then writes all vertices
 * at once, and Draw issues one call per run. Meshes have to consist of four vertices per quad,
 * since the index buffer is built on that.
 */
#include "platform/ui/detail/Painter.h"

#include "platform/render/Material.h"
#include "platform/render/gl/Program.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace kavrel::detail {
namespace {

/// In whole steps, so that a button's pulse does not ask for its sprites at ever new sizes.
float PixelsPerUnit(const UiState& state) {
    constexpr float kInTheWorld = 2;
    if (state.root->mode == CanvasMode::World) return kInTheWorld;
    // The first column's length is the scale along x: a pulse between 1 and 1.3 stays at 1, and a
    // scale of 6 is held to 4.
    return state.root->ScaleFactor() * Clamp(Round(Length(state.toCanvas[0])), 1, 4);
}

}  // namespace

void Painter::Paint(std::span<const UiItem> items, const Matrix4& worldToClip, const gl::State& state) {
    const int generation = atlas.Generation();
    Gather(items);
    // A fresh start midway leaves the quads gathered before it with void coordinates, so all of
    // them are gathered again from the new atlas.
    if (atlas.Generation() != generation) Gather(items);
    if (m_runs.empty()) return;

    Upload(m_batch);
    size_t begin = 0;
    for (const Run& run : m_runs)
        Draw(run, std::exchange(begin, run.end), worldToClip * run.root->Owner().WorldMatrix(), state);
}

void Painter::Paint(const UiMesh& mesh, const Matrix4& meshToClip, const gl::State& state) {
    if (mesh.vertices.empty()) return;
    Upload(mesh);
    Draw({.end = mesh.vertices.size()}, 0, meshToClip, state);
}

void Painter::Gather(std::span<const UiItem> items) {
    m_batch.vertices.clear();
    m_runs.clear();
    for (const UiItem& item : items) Guarded(*item.component, [&] { Append(item); });
}

void Painter::Append(const UiItem& item) {
    // Unchecked, so the items must hold graphics and no other component.
    auto& graphic = static_cast<Graphic&>(*item.component);
    if (graphic.GetColor().a <= 0) return;
    const UiState& state = item.state;
    const size_t first = m_batch.vertices.size();
    // Each vertex is a copy, so the graphic's own mesh stays untouched.
    for (UiVertex vertex : graphic.GetMesh(PixelsPerUnit(state)).vertices) {
        vertex.position = state.toCanvas * Vector4(vertex.position, 1);
        if (state.tint != kWhite) vertex.color = Color32::From(vertex.color.ToColor() * state.tint);
        m_batch.vertices.push_back(vertex);
    }
    // Cuts from this item's first vertex on, leaving the earlier items alone.
    if (state.clip) m_batch.CutTo(*state.clip, first);
    if (m_batch.vertices.size() == first) return;

    const Run run{state.root, graphic.material, graphic.OwnTexture(), m_batch.vertices.size()};
    const Run* last = m_runs.empty() ? nullptr : &m_runs.back();
    // Only the latest run is extended, which keeps the drawing order. If it ended at 8 and this
    // item adds 4 vertices, a run ending at 12 takes its place.
    if (last && last->root == run.root && last->material == run.material && last->texture == run.texture)
        m_runs.pop_back();
    m_runs.push_back(run);
}

void Painter::Upload(const UiMesh& mesh) {
    using gl::Attribute;
    if (!m_vertices) {
        m_vertices.reset(
            new gl::VertexArray(sizeof(UiVertex), {{0, 3, Attribute::Float, offsetof(UiVertex, position)},
                                                   {1, 2, Attribute::Float, offsetof(UiVertex, uv)},
                                                   {2, 2, Attribute::Float, offsetof(UiVertex, local)},
                                                   {3, 4, Attribute::UnitByte, offsetof(UiVertex, color)},
                                                   {4, 1, Attribute::Float, offsetof(UiVertex, edge)}}));
    }
    m_vertices->vertices.Write(mesh.vertices);
    // The index pattern is the same for every mesh, so it is rewritten only to grow, and then to
    // twice the need: 40 vertices are 10 quads, and 20 get indices.
    if (mesh.vertices.size() / 4 <= m_indexedQuads) return;

    m_indexedQuads = mesh.vertices.size() / 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < m_indexedQuads; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    m_vertices->indices.Write(indices);
}

void Painter::Draw(const Run& run, size_t begin, const Matrix4& toClip, const gl::State& state) {
    // No texture of its own means the atlas, which is asked for only now because a fresh start
    // replaces its texture.
    const gl::Texture& texture = run.texture ? *run.texture : atlas.GetTexture();
    const gl::Program& program =
        run.material ? run.material->Use() : gl::Program::Load("shaders/ui/plain.glsl");
    program.Use();
    program.Set("u_canvasToClip", toClip);
    program.Set("u_realTime", static_cast<float>(Time::RealNow()));
    if (const auto* sampler = program.Find("_MainTex")) texture.Bind(sampler->textureUnit);
    state.Apply();
    // Four vertices make six indices, so vertices 8 to 20 are 18 indices from index 12.
    m_vertices->Draw(begin / 4 * 6, (run.end - begin) / 4 * 6);
}

}  // namespace kavrel::detail
