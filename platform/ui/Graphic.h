#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace kavrel {

class Material;
namespace gl {
class Texture;
}
namespace detail {
class Atlas;
}

/// Something that a canvas draws. Its mesh is made only when pixels are wanted, and kept until it changes.
class Graphic : public UiComponent {
public:
    static void Describe(Type<Graphic>& type);

    /// None is the plain look. A material's shader includes shaders/ui/common.glsl.
    Ref<Material> material;
    /// A control takes the touches on its rectangle without this.
    bool blocksTouches = false;

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    /// Has the mesh made anew, effects included, before it is next drawn.
    void SetDirty() { m_dirty = true; }
    /// In the object's own space.
    const UiMesh& GetMesh(float pixelsPerUnit = 1);
    /// Null stands for the atlas of sprites and letters.
    virtual const gl::Texture* OwnTexture() const { return nullptr; }

protected:
    virtual void Build(UiMesh& mesh, detail::Atlas& atlas, float pixelsPerUnit) = 0;
    /// Runs after the mesh effects.
    virtual void Finish(UiMesh&) const {}

    /// A setter's body, for whatever the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        m_dirty |= !(field == value);
        field = value;
    }

private:
    struct Conditions {
        Rect rect;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;
        bool operator==(const Conditions&) const = default;
    };

    Color m_color = kWhite;
    UiMesh m_mesh;
    Conditions m_builtFor;
    bool m_dirty = true;
};

/// Rewrites the mesh of the graphic beside it each time that mesh is made.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
    /// Has the graphic beside it make its mesh anew.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

/// Puts a shifted, coloured copy behind a graphic.
class Shadow : public MeshEffect {
public:
    static void Describe(Type<Shadow>& type);

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    void ModifyMesh(UiMesh& mesh) override { ApplyShadow(mesh, 0, effectDistance); }

protected:
    /// Turns the vertices from `first` on into a shadow, and appends them again as they were.
    void ApplyShadow(UiMesh& mesh, size_t first, Vector2 offset) const;
};

}  // namespace kavrel
