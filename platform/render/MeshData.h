#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"

namespace kavrel {

struct Vertex {
    Vector3 position{};
    Vector3 normal = kUp;
    Vector2 uv{};
    Color32 color{255, 255, 255, 255};
    uint8_t joints[2] = {};
    uint8_t secondWeight = 0;  ///< Out of 255; the first joint has the rest.
};

/// Triangles whose front winds clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// The two triangles between four of the vertices, given clockwise.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    /// Shapes one unit across, about the origin. The quad faces -z.
    static MeshData Quad();
    static MeshData Cube();
    static MeshData Sphere();
};

struct LocalPose {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 scale = kOne;
};

/// One bone of a skinned mesh.
struct Joint {
    std::string name;
    int parent = -1;  ///< Comes earlier in the list. -1 when the parent is no joint.
    int slot = 0;     ///< What the vertices and the renderer's list of bones call it.
    LocalPose rest;
    Matrix4 inverseBind{1};
};

}  // namespace kavrel
