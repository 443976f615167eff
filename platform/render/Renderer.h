#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel {

class Camera;
class DrawList;
class Mesh;
struct View;

/// Something that cameras see while it is enabled.
class Renderer : public Component {
public:
    /// These are raised in frames without pixels too.
    struct Watchers {
        /// Some camera has begun to see it (true), or none does any more.
        Event<bool> OnVisibilityChanged;
        /// Before and after each camera that sees it.
        Event<Camera&> OnWillRender;
        Event<Camera&> OnRendered;
    };

    static void Describe(Type<Renderer>& type);
    ~Renderer() override;

    /// Makes `material` a copy that is this renderer's alone, unless it is that already.
    Material& OwnMaterial();
    /// Checks the material for the properties that the caller sets, as `Material::Require` does.
    void Require(std::span<const ShaderProperty> needed) const {
        if (material) material->Require(needed, Path());
    }
    /// Only watched renderers are culled in every frame.
    Watchers& Watch();
    virtual Bounds WorldBounds() const = 0;

    /// Shared with whatever else refers to it.
    Ref<Material> material;
    PropertyBlock block;
    /// Added to its distance when blended things are sorted: a negative one draws it over its neighbours.
    float sortBias = 0;

protected:
    /// Called only for a picture that will be drawn, when the camera sees the bounds.
    virtual void Submit(DrawList& list) = 0;
    /// See DrawList::AddCustom.
    virtual void DrawCustom(const View&) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend DrawList;
    friend class Rendering;
    void SetVisible(bool visible);

    Ref<Material> m_ownMaterial;
    std::unique_ptr<Watchers> m_watchers;
    size_t m_listIndex = 0;
    size_t m_watchedIndex = 0;
    bool m_visible = false;
    bool m_seen = false;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);
    Bounds WorldBounds() const override;

    Ref<Mesh> mesh;
    /// Multiplies the material's _Color.
    Color tint = kWhite;

protected:
    void Submit(DrawList& list) override;
};

}  // namespace kavrel
