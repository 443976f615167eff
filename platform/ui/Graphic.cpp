/*
 * Builds the mesh of a graphic on demand and keeps it until its inputs change. Build fills it,
 * enabled effects then rewrite it, and Finish has the last word. Setters and effects only mark the
 * mesh dirty, so several changes before a draw cost one rebuild.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/Material.h"
#include "platform/scene/Type.h"
#include "platform/ui/detail/Painter.h"

namespace kavrel {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::m_color)
        .Field("material", &Graphic::material)
        .Field("blocksTouches", &Graphic::blocksTouches)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetColor(Color color) { Change(m_color, color); }

const UiMesh& Graphic::GetMesh(float pixelsPerUnit) {
    detail::Atlas& atlas = World::Get<detail::Painter>().atlas;
    const Conditions now{GetRectTransform().GetRect(), pixelsPerUnit, atlas.Generation()};
    if (!m_dirty && now == m_builtFor) return m_mesh;
    // Cleared before building, so that a change made by Build or an effect stays marked and causes
    // another build at the next call.
    m_dirty = false;
    m_builtFor = now;

    m_mesh.vertices.clear();
    Build(m_mesh, atlas, pixelsPerUnit);
    Owner().Notify<MeshEffect>([this](MeshEffect& effect) {
        if (effect.IsActiveAndEnabled()) effect.ModifyMesh(m_mesh);
    });
    Finish(m_mesh);
    return m_mesh;
}

void MeshEffect::SetDirty() {
    if (const Ref<Graphic> graphic = Owner().GetComponent<Graphic>()) graphic->SetDirty();
}

void Shadow::Describe(Type<Shadow>& type) {
    type.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::ApplyShadow(UiMesh& mesh, size_t first, Vector2 offset) const {
    for (size_t i = first, end = mesh.vertices.size(); i < end; ++i) {
        // The original goes to the end of the list and its old place becomes the shadow, which is
        // thus drawn first and lies behind. The end is fixed beforehand, so the appended copies
        // are not shadowed in turn.
        mesh.vertices.push_back(mesh.vertices[i]);
        UiVertex& shadow = mesh.vertices[i];
        shadow.position += Vector3(offset, 0);
        shadow.color = Color32::From(
            effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? shadow.color.ToColor().a : 1)));
    }
}

}  // namespace kavrel
