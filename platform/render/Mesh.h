#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/render/MeshData.h"
#include "platform/render/gl/Objects.h"

namespace kavrel {

/// Triangles from a model, one of the plain shapes, or made at run time.
class Mesh final : public Asset {
public:
    enum class Shape { Quad, Cube, Sphere };
    static void Describe(Type<Mesh>& type);

    const MeshData& Data() const { return m_data; }
    /// Make the changes before the mesh is next asked anything.
    MeshData& Edit();
    const Bounds& GetBounds() const { return Summary().bounds; }
    /// Some vertex follows a second joint.
    bool BlendsJoints() const { return Summary().blendsJoints; }
    const gl::VertexArray& Gpu() const;

    /// Empty unless it is skinned.
    std::vector<Joint> joints;

private:
    struct Measures {
        Bounds bounds;
        bool blendsJoints = false;
    };
    const Measures& Summary() const;

    MeshData m_data;
    mutable std::optional<Measures> m_measures;
    mutable std::unique_ptr<gl::VertexArray> m_gpu;
    mutable bool m_uploaded = false;
};

}  // namespace kavrel
