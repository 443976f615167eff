/*
 * Builds quads and cuts them by half-planes, keeping four vertices to each quad throughout;
 * cutting to a rectangle is four such cuts in turn.
 */
#include "platform/ui/UiMesh.h"

#include <array>

namespace kavrel {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.local, b.local, t), a.color, a.edge};
}

}  // namespace

void UiMesh::AddQuad(Rect area, Rect uv, Color color, float edge) {
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back({Vector3(area.Min() + area.Size() * corner, 0), uv.Min() + uv.Size() * corner,
                            corner, Color32::From(color), edge});
    }
}

// Results are appended behind the old vertices, which are erased at the end, so quads keep their
// drawing order. One cut leaves a convex quad at most five corners: these become quads 0 1 2 3 and
// 0 3 4 4.
void UiMesh::Cut(Vector3 plane, size_t first) {
    const size_t end = vertices.size();
    for (size_t quad = first; quad + 4 <= end; quad += 4) {
        std::array<UiVertex, 6> kept;
        size_t count = 0;
        for (size_t i = 0; i < 4; ++i) {
            const UiVertex a = vertices[quad + i];
            const UiVertex b = vertices[quad + (i + 1) % 4];
            const float aSide = Dot(plane, {a.position.x, a.position.y, 1});
            const float bSide = Dot(plane, {b.position.x, b.position.y, 1});
            if (aSide >= 0) kept[count++] = a;
            // With sides of 3 and -1 the edge is crossed at 0.75. The signs differ, so the divisor
            // isn't zero.
            if ((aSide >= 0) != (bSide >= 0)) kept[count++] = Between(a, b, aSide / (aSide - bSide));
        }
        // What is left is a fan, in which a triangle is a quad with one corner twice.
        for (size_t corner = 1; corner + 1 < count; corner += 2) {
            vertices.insert(vertices.end(),
                            {kept[0], kept[corner], kept[corner + 1], kept[std::min(corner + 2, count - 1)]});
        }
    }
    vertices.erase(vertices.begin() + first, vertices.begin() + end);
}

void UiMesh::CutTo(Rect area, size_t first) {
    Cut({1, 0, -area.x}, first);
    Cut({-1, 0, area.Max().x}, first);
    Cut({0, 1, -area.y}, first);
    Cut({0, -1, area.Max().y}, first);
}

}  // namespace kavrel
