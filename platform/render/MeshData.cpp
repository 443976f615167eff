/*
 * Builds the quad and the cube from square faces turned into place, and the sphere from a grid of
 * rings and sides.
 */
#include "platform/render/MeshData.h"

namespace kavrel {
namespace {

// Adds a unit square, `distance` away from the origin along its own normal, which is -kForward
// turned by `facing`.
void AddFace(MeshData& mesh, Quaternion facing, float distance) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back({facing * Vector3(uv - 0.5f, -distance), facing * -kForward, uv});
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace

MeshData MeshData::Quad() {
    MeshData mesh;
    AddFace(mesh, kNoRotation, 0);
    return mesh;
}

MeshData MeshData::Cube() {
    MeshData mesh;
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) AddFace(mesh, Euler(0, yaw, 0), 0.5f);
    for (const float pitch : {90.f, -90.f}) AddFace(mesh, Euler(pitch, 0, 0), 0.5f);
    return mesh;
}

MeshData MeshData::Sphere() {
    constexpr uint32_t kRings = 8;
    constexpr uint32_t kSides = 12;
    MeshData mesh;
    // Both loops include their end, so the seam has separate vertices for u = 0 and u = 1: 9 * 13
    // = 117 vertices for 8 * 12 = 96 quads.
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        for (uint32_t side = 0; side <= kSides; ++side) {
            const Vector2 uv = Vector2(side, ring) / Vector2(kSides, kRings);
            const Vector3 normal = Euler(90 - uv.y * 180, uv.x * -360, 0) * kForward;
            const auto index = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({normal * 0.5f, normal, uv});
            if (ring < kRings && side < kSides)
                mesh.AddQuad(index, index + kSides + 1, index + kSides + 2, index + 1);
        }
    }
    return mesh;
}

}  // namespace kavrel
