/*
 * Keeps a mesh's data and derives its measures and GPU buffers from it on demand. Edit() discards
 * both results before handing out the data, and the next Summary() or Gpu() builds them again.
 * Changes made after that through a reference kept from Edit() therefore go unnoticed.
 */
#include "platform/render/Mesh.h"

#include "platform/scene/Type.h"

namespace kavrel {

void Mesh::Describe(Type<Mesh>& type) {
    type.Setter<Shape>("shape", [](Mesh& mesh, Shape shape) {
        mesh.Edit() = shape == Shape::Quad   ? MeshData::Quad()
                      : shape == Shape::Cube ? MeshData::Cube()
                                             : MeshData::Sphere();
    });
}

MeshData& Mesh::Edit() {
    m_measures.reset();
    m_uploaded = false;
    return m_data;
}

const Mesh::Measures& Mesh::Summary() const {
    if (m_measures) return *m_measures;
    Measures& measures = m_measures.emplace();
    // An empty mesh keeps the default bounds, not the inverted infinite ones that the loop starts
    // from.
    if (m_data.vertices.empty()) return measures;
    Vector3 min(kInfinity);
    Vector3 max(-kInfinity);
    for (const Vertex& vertex : m_data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        measures.blendsJoints |= vertex.secondWeight > 0;
    }
    measures.bounds = Bounds::FromCorners(min, max);
    return measures;
}

const gl::VertexArray& Mesh::Gpu() const {
    using gl::Attribute;
    if (!m_gpu) {
        const std::initializer_list<Attribute> attributes = {
            {0, 3, Attribute::Float, offsetof(Vertex, position)},
            {1, 3, Attribute::Float, offsetof(Vertex, normal)},
            {2, 2, Attribute::Float, offsetof(Vertex, uv)},
            {3, 4, Attribute::UnitByte, offsetof(Vertex, color)},
            {4, 3, Attribute::Byte, offsetof(Vertex, joints)}};
        m_gpu = std::make_unique<gl::VertexArray>(sizeof(Vertex), attributes);
    }
    // After an edit only the contents are written again; the vertex array and its layout are made
    // once.
    if (!std::exchange(m_uploaded, true)) {
        m_gpu->vertices.Write(m_data.vertices);
        m_gpu->indices.Write(m_data.indices);
    }
    return *m_gpu;
}

}  // namespace kavrel
