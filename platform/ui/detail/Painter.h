#pragma once

#include "platform/ui/UiMesh.h"
#include "platform/ui/detail/Atlas.h"
#include "platform/ui/detail/UiSystem.h"

namespace kavrel {

class Material;

namespace detail {

/// Draws UI meshes, with one call for each stretch of them that shares a canvas, a texture and a material.
class Painter : public System {
public:
    Atlas atlas;

    void Paint(std::span<const UiItem> items, const Matrix4& worldToClip, const gl::State& state);
    /// A mesh whose texture is the atlas.
    void Paint(const UiMesh& mesh, const Matrix4& meshToClip, const gl::State& state);

private:
    struct Run {
        const Canvas* root;
        Ref<Material> material;
        const gl::Texture* texture;
        size_t end;
    };

    void Gather(std::span<const UiItem> items);
    void Append(const UiItem& item);
    void Upload(const UiMesh& mesh);
    void Draw(const Run& run, size_t begin, const Matrix4& toClip, const gl::State& state);

    UiMesh m_batch;
    std::vector<Run> m_runs;
    std::unique_ptr<gl::VertexArray> m_vertices;
    size_t m_indexedQuads = 0;
};

}  // namespace detail
}  // namespace kavrel
