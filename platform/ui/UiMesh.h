#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"

namespace kavrel {

struct UiVertex {
    Vector3 position{};
    Vector2 uv{};
    /// From (0, 0) to (1, 1) across the graphic, for materials.
    Vector2 local{};
    /// With straight alpha.
    Color32 color;
    /// Of a letter: the level of its distance field at which the ink ends. 0 for a picture.
    float edge = 0;
};

/// Quads of four vertices each: bottom left, top left, top right, bottom right.
struct UiMesh {
    std::vector<UiVertex> vertices;

    void AddQuad(Rect area, Rect uv, Color color, float edge = 0);
    /// Cuts away what lies where `x * plane.x + y * plane.y + plane.z` is negative, from vertex `first` on.
    void Cut(Vector3 plane, size_t first = 0);
    void CutTo(Rect area, size_t first = 0);
};

}  // namespace kavrel
