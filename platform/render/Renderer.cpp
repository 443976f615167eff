/*
 * Connects renderers with the Rendering system and looks after their materials. Enabling puts a
 * renderer on the system's lists and disabling takes it off; in between, the system calls Submit()
 * to collect what to draw and SetVisible() to report changes.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "platform/render/Rendering.h"

namespace kavrel {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material).Field("sortBias", &Renderer::sortBias);
}

Renderer::~Renderer() { Destroy(m_ownMaterial); }

Material& Renderer::OwnMaterial() {
    if (m_ownMaterial) {
        // Refills the existing copy from whatever `material` is now. If that is the copy itself,
        // CopyFrom() returns at once.
        m_ownMaterial->CopyFrom(*material);
    } else {
        m_ownMaterial = Assets::Copy(material);
    }
    material = m_ownMaterial;
    return *material;
}

Renderer::Watchers& Renderer::Watch() {
    if (m_watchers) return *m_watchers;
    // Enlist() looks at m_watchers only while adding, so the renderer has to leave and join again
    // to get on the watched list.
    if (IsActiveAndEnabled()) World::Get<Rendering>().Delist(*this);
    m_watchers = std::make_unique<Watchers>();
    if (IsActiveAndEnabled()) World::Get<Rendering>().Enlist(*this);
    return *m_watchers;
}

void Renderer::OnEnable() { World::Get<Rendering>().Enlist(*this); }

void Renderer::OnDisable() {
    World::Get<Rendering>().Delist(*this);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    // Only watched renderers are ever made visible, so m_watchers exists whenever the flag
    // changes.
    if (std::exchange(m_visible, visible) != visible) m_watchers->OnVisibilityChanged(visible);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("tint", &MeshRenderer::tint);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh || !material) return;
    InstanceValues values = block.Over(material->Instanced());
    values.color = values.color * tint;
    list.Add(*mesh, *material, Owner().WorldMatrix(), values);
}

}  // namespace kavrel
