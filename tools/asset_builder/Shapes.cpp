/*
 * Builds the faces of one shape from the numbers in a part. MakeShape picks the kind, a Reader
 * method makes the faces, and the result is turned to its axis and tidied. Most kinds stack rings
 * of points along y and join them with walls. Corners run anticlockwise seen from outside, so that
 * AreaNormal points outwards; each helper that makes or moves faces has to keep to this.
 */
#include "tools/asset_builder/Shapes.h"

#include <fmt/format.h>

namespace kavrel::builder {
namespace {

/// Points in a plane, anticlockwise.
using Outline = std::vector<Vector2>;
using Ring = std::vector<Vector3>;
using Rows = std::vector<std::vector<float>>;

// Smoothing angle in degrees. It lies just above the 60 between the walls of a six-sided rod,
// which thus look round, and below the 90 between a wall and a flat end, which stays sharp.
constexpr float kCurved = 62;

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Lays an outline flat at a height, facing up: its x becomes z, and its y becomes x.
Ring Lay(const Outline& outline, float height) {
    Ring ring;
    for (const Vector2 point : outline) ring.emplace_back(point.y, height, point.x);
    return ring;
}

/// With an edge, not a corner, at the front.
Outline Circle(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of the last edge at angle 0, which Lay turns towards +z.
        // The corners lie on the radius, so the flat sides are a little nearer to the centre.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        outline.push_back(radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// Gives eight points even for a cut of 0, when they coincide in pairs, so that rings with and
// without cut corners can be joined by Walls. Tidy removes the repeats later.
Outline Octagon(Vector2 half, float cut) {
    const Vector2 in = half - cut;
    return {{half.x, in.y},   {in.x, half.y},   {-in.x, half.y}, {-half.x, in.y},
            {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}, {half.x, -in.y}};
}

Outline Inset(const Outline& outline, float distance) {
    const auto inward = [](Vector2 edge) { return Normalized(Vector2(-edge.y, edge.x)); };
    Outline inset;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2 a = inward(outline[i] - outline[(i + n - 1) % n]);
        const Vector2 b = inward(outline[(i + 1) % n] - outline[i]);
        // Moves the corner so that both its edges shift by `distance`: on a straight line the
        // offset is the distance itself, at a right angle it is the sum of both normals. The lower
        // bound of 0.3 keeps very sharp corners from shooting far away. The number of points stays
        // the same, as Walls needs.
        inset.push_back(outline[i] + (a + b) * distance / std::max(0.3f, 1 + glm::dot(a, b)));
    }
    return inset;
}

/// Cuts off one corner that hides no other point; false when the outline crosses itself.
bool ClipEar(Outline& outline, std::vector<Outline>& triangles) {
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        const auto inside = [&](Vector2 p) {
            // Corners are compared by value, so a repeated point does not block its own ear. A
            // point on the triangle's edge counts as inside.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // Skips corners that bend inwards. Corners on a straight line pass, and their triangles
        // without area are removed by Tidy.
        if (Turn(a, b, c) < -1e-9f || std::ranges::any_of(outline, inside)) continue;
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + i);
        return true;
    }
    return false;
}

std::vector<Outline> Triangulate(Outline outline) {
    std::vector<Outline> triangles;
    // Each round removes one point, so five points give three triangles.
    while (outline.size() >= 3) {
        if (!ClipEar(outline, triangles)) throw DataError("the outline crosses itself, or its bevel does");
    }
    return triangles;
}

Face Reversed(const Face& face) { return {face.rbegin(), face.rend()}; }

/// The walls between rings of equal length, listed from the bottom up.
std::vector<Face> Walls(const std::vector<Ring>& rings, bool closed = true) {
    std::vector<Face> faces;
    for (size_t r = 1; r < rings.size(); ++r) {
        const Ring &low = rings[r - 1], &high = rings[r];
        // An open strip leaves out the wall from the last point back to the first: ten points give
        // nine walls instead of ten.
        for (size_t i = 0, n = low.size(); i + !closed < n; ++i) {
            faces.push_back({low[i], low[(i + 1) % n], high[(i + 1) % n], high[i]});
        }
    }
    return faces;
}

// Closes the walls with the first ring, reversed to face down, and the last as it is. The ends
// remain single faces, so the rings must be convex.
std::vector<Face> Solid(const std::vector<Ring>& rings) {
    std::vector<Face> faces = Walls(rings);
    faces.push_back(Reversed(rings.front()));
    faces.push_back(rings.back());
    return faces;
}

// Keeps the order of the corners, so `move` must not mirror, or the faces would point inwards.
Shape Moved(Shape shape, const auto& move) {
    for (Face& face : shape.faces) std::ranges::transform(face, face.begin(), move);
    return shape;
}

Shape Turned(Shape shape, Quaternion rotation) {
    return Moved(std::move(shape), [&](Vector3 point) { return rotation * point; });
}

/// Pinched corners repeat a point, and some faces have no area at all.
void Tidy(std::vector<Face>& faces) {
    const auto same = [](Vector3 a, Vector3 b) { return Distance(a, b) < 1e-5f; };
    for (Face& face : faces) {
        face.erase(std::unique(face.begin(), face.end(), same), face.end());
        // std::unique compares neighbours only, so the last corner is checked against the first
        // separately.
        if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
    }
    // Such a face has no direction, and normalizing its normal would divide by zero. Faces left
    // with fewer than three corners have a zero normal and go too.
    std::erase_if(faces, [](const Face& face) { return Length(AreaNormal(face)) < 1e-9f; });
}

// Reads the shape of one part. It holds references to the part and the scope, so it must not
// outlive them.
class Reader {
public:
    Reader(const Json& part, const Scope& scope) : m_part(part), m_scope(scope) {}

    Shape Box(const Json& value) const {
        const Vector3 half = m_scope.Vector(value) / 2.0f;
        // Limited to the smallest half size, so opposite bevels can meet but not cross.
        const float bevel = std::min({Option("bevel", 0), half.x, half.y, half.z});
        const Outline side = Octagon({half.z, half.x}, bevel);
        const Outline end = Octagon(Vector2(half.z, half.x) - bevel, 0);
        const Vector3 taper = m_scope.Vector(m_part, "taper", kOne);
        // A box of size 2 with a bevel of 0.2 has its ends at heights of -1 and 1, reaching 0.8
        // sideways, and its full width between -0.8 and 0.8. Without a bevel the rings coincide in
        // pairs, and Tidy drops the empty walls.
        const Shape box{Solid(
            {Lay(end, -half.y), Lay(side, bevel - half.y), Lay(side, half.y - bevel), Lay(end, half.y)})};
        return Moved(box, [&](Vector3 p) {
            // Runs from 1 at the bottom to the full taper at the top, and narrows x and z only.
            const Vector3 scale = Lerp(kOne, taper, InverseLerp(-half.y, half.y, p.y));
            return Vector3(p.x * scale.x, p.y, p.z * scale.z);
        });
    }

    Shape Cylinder(const Json& value) const {
        const std::vector<float> v = Row(value, 2);
        // Takes [radius, height] or [bottom radius, height, top radius].
        return Column(v[0], v.size() > 2 ? v[2] : v[0], v[1]);
    }

    Shape Cone(const Json& value) const {
        const std::vector<float> v = Row(value, 2);
        // The profile starts on the axis, so the first band of walls forms the base and no
        // separate end is needed.
        return Revolve({{0, -v[1] / 2}, {v[0], -v[1] / 2}, {0, v[1] / 2}});
    }

    Shape Rod(const Json& value) const {
        const Rows points = Table(value, 3);
        const float radius = Option("radius", 0.05f);
        Shape rods{{}, kCurved};
        for (size_t i = 1; i < points.size(); ++i) {
            const Vector3 a(points[i - 1][0], points[i - 1][1], points[i - 1][2]);
            const Vector3 b(points[i][0], points[i][1], points[i][2]);
            const Quaternion along = FromToRotation(kUp, Normalized(b - a));
            // The column stands centred on the origin, so it is turned from up to the segment's
            // direction and moved to its middle. The extra radius reaches half of it past each end
            // and helps fill the bends: points 2 apart with a radius of 0.1 give a length of 2.1.
            const Shape rod = Moved(Column(radius, radius, Distance(a, b) + radius, 6),
                                    [&](Vector3 p) { return along * p + (a + b) / 2.0f; });
            rods.faces.insert(rods.faces.end(), rod.faces.begin(), rod.faces.end());
        }
        return rods;
    }

    Shape Sphere(const Json& value) const { return Ball(value, -90); }
    Shape Dome(const Json& value) const { return Ball(value, 0); }

    Shape Torus(const Json& value) const {
        const std::vector<float> v = Row(value, 2);
        Outline profile = Circle(v[1], Count("rings", 6));
        for (Vector2& point : profile) point.x += v[0];
        // Walls does not join the last ring to the first, so the first point is repeated: six
        // rings need seven points.
        profile.push_back(profile.front());
        return Revolve(profile);
    }

    // No ends are added, so the profile must start and end at radius 0 to give a closed body.
    Shape Lathe(const Json& value) const { return Revolve(Points(value)); }

    Shape Wedge(const Json& value) const {
        const Vector3 size = m_scope.Vector(value), half = size / 2.0f;
        // The triangle rises from the lower back edge to full height at the front.
        return Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, size.x);
    }

    Shape Prism(const Json& value) const { return Extrude(Points(value), Option("width", 1)); }

    /// Rounded sections of [z, width, height, y], from the back to the front.
    Shape Loft(const Json& value) const {
        const float round = Option("round", 0.5f);
        std::vector<Ring> rings;
        for (const std::vector<float>& row : Table(value, 4)) {
            const Vector2 half(row[1] / 2, row[2] / 2);
            Ring& ring = rings.emplace_back();
            // The cut is a share of the smaller half size: a section 2 wide and 1 high with the
            // default rounding loses 0.25 at each corner.
            for (const Vector2 p : Octagon(half, std::min(half.x, half.y) * round))
                ring.emplace_back(p.x, p.y + row[3], row[0]);
        }
        return {Solid(rings)};
    }

    Shape Quad(const Json& value) const {
        const std::vector<float> v = Row(value, 2);
        return Flat(Octagon({v[0] / 2, v[1] / 2}, Option("bevel", 0)), kOne);
    }

    Shape Disc(const Json& value) const {
        const std::vector<float> v = Row(value, 1);
        // One number is both first and last and gives a circle; two give the half axes of an
        // ellipse.
        return Flat(Circle(1, Count("sides", 10)), {v.front(), v.back(), 0});
    }

private:
    float Option(std::string_view key, float fallback) const { return m_scope.Number(m_part, key, fallback); }
    int Count(std::string_view key, int fallback) const {
        // At least 1, because the count is used as a divisor, and at most 256 to bound the mesh.
        return Clamp(RoundToInt(Option(key, fallback)), 1, 256);
    }

    std::vector<float> Row(const Json& value, size_t least) const {
        std::vector<float> row = m_scope.Numbers(value);
        // Only a minimum: further numbers are let through, which is how a cylinder gets its top
        // radius.
        if (row.size() < least)
            throw DataError(fmt::format("expected {} numbers, found {}", least, value.Dump()));
        return row;
    }
    Rows Table(const Json& value, size_t columns) const {
        const Json table = m_scope.Resolve(value);
        Rows rows;
        for (const Json& row : table.AsArray()) rows.push_back(Row(row, columns));
        if (rows.size() < 2) throw DataError("expected two points or more");
        return rows;
    }
    Outline Points(const Json& value) const {
        Outline points;
        for (const std::vector<float>& row : Table(value, 2)) points.emplace_back(row[0], row[1]);
        return points;
    }

    // A single face in the plane z = 0 that looks towards +z and has no back.
    static Shape Flat(const Outline& outline, Vector3 scale) {
        Face face;
        for (const Vector2 point : outline) face.push_back(Vector3(point, 0) * scale);
        return {{face}};
    }

    Shape Column(float bottom, float top, float height, int sides = 10) const {
        // A radius of 0 at either end forces the bevel to 0, so no ring gets a negative radius
        // from it.
        const float half = height / 2, bevel = std::min({Option("bevel", 0), bottom, top, half});
        sides = Count("sides", sides);
        const auto ring = [&](float radius, float y) { return Lay(Circle(radius, sides), y); };
        return {Solid({ring(bottom - bevel, -half), ring(bottom, bevel - half), ring(top, half - bevel),
                       ring(top - bevel, half)}),
                kCurved};
    }

    Shape Ball(const Json& value, float lowestLatitude) const {
        const int rings = Count("rings", lowestLatitude < 0 ? 6 : 3);
        // The extra point on the axis closes a dome with a flat base. For a sphere it repeats the
        // pole, and the empty band is tidied away.
        Outline profile{{0, std::sin(lowestLatitude * kDegToRad)}};
        for (int i = 0; i <= rings; ++i) {
            const float angle = Lerp(lowestLatitude, 90, static_cast<float>(i) / rings) * kDegToRad;
            // The cosine of 90 degrees is not exactly 0 in floats. Pinning it makes the corners at
            // a pole coincide, so Tidy can merge them.
            profile.emplace_back(std::abs(angle) > 1.57f ? 0 : std::cos(angle), std::sin(angle));
        }
        const Vector3 radii = m_scope.Vector(value);
        // The unit ball is stretched afterwards, so the radii may differ by axis. The 80 degrees
        // still smooth a ball of five sides, 72 apart, but leave the rim of a dome's base sharp.
        return Moved({Revolve(profile).faces, 80}, [&](Vector3 point) { return point * radii; });
    }

    /// Points of [radius, height], from the bottom up the outside.
    Shape Revolve(const Outline& profile) const {
        const int sides = Count("sides", 10);
        const float arc = Option("arc", 360) * kDegToRad;
        // The presence of "arc" decides, not its value. With it the strip stays open and its cut
        // sides get no faces.
        const bool whole = !m_part.Find("arc");
        Outline directions;
        // An arc needs one direction more than it has sides: 180 degrees in ten sides takes
        // eleven, from -90 to 90 around the front.
        for (int i = 0; i <= sides; ++i)
            directions.emplace_back(std::cos(arc * i / sides - arc / 2), std::sin(arc * i / sides - arc / 2));
        if (whole) directions = Circle(1, sides);
        std::vector<Ring> rings;
        for (const Vector2 point : profile) {
            rings.push_back(Lay(directions, point.y));
            for (Vector3& p : rings.back()) p *= Vector3(point.x, 1, point.x);
        }
        return {Walls(rings, whole), kCurved};
    }

    /// A side view of [z, y] points, in either order, given a width along x.
    Shape Extrude(Outline outline, float width) const {
        // Laid flat, an anticlockwise outline faces up. A clockwise one is reversed, since Inset,
        // Walls and Triangulate rely on the order.
        if (AreaNormal(Lay(outline, 0)).y < 0) std::ranges::reverse(outline);
        const float half = width / 2, bevel = std::min(Option("bevel", 0), half);
        const Outline end = Inset(outline, bevel);
        Shape shape{
            Walls({Lay(end, -half), Lay(outline, bevel - half), Lay(outline, half - bevel), Lay(end, half)})};
        // An outline may be concave, so the ends are cut into triangles rather than left as single
        // faces.
        for (const Outline& triangle : Triangulate(end)) {
            shape.faces.push_back(Lay(triangle, half));
            shape.faces.push_back(Reversed(Lay(triangle, -half)));
        }
        // Stands the laid outline up again: its y, which Lay put on x, returns to y, and the width
        // goes along x. The minus sign makes this a rotation and not a mirroring, so the faces
        // still point outwards.
        return Moved(shape, [](Vector3 p) { return Vector3(-p.y, p.x, p.z); });
    }

    const Json& m_part;
    const Scope& m_scope;
};

// The order decides when a part names several kinds: the first one found here is made and the
// others are ignored.
constexpr std::pair<std::string_view, Shape (Reader::*)(const Json&) const> kKinds[] = {
    {"box", &Reader::Box},     {"cylinder", &Reader::Cylinder}, {"cone", &Reader::Cone},
    {"rod", &Reader::Rod},     {"sphere", &Reader::Sphere},     {"dome", &Reader::Dome},
    {"torus", &Reader::Torus}, {"lathe", &Reader::Lathe},       {"wedge", &Reader::Wedge},
    {"prism", &Reader::Prism}, {"loft", &Reader::Loft},         {"quad", &Reader::Quad},
    {"disc", &Reader::Disc}};

// Shapes are built along y, so this turns +y towards +x or +z.
Quaternion AxisRotation(std::string_view axis) {
    if (axis == "x") return Euler(0, 0, -90);
    if (axis == "z") return Euler(90, 0, 0);
    if (axis != "y") throw DataError("an axis is x, y or z");
    return kNoRotation;
}

}  // namespace

Shape MakeShape(const Json& part, const Scope& scope) {
    for (const auto& [kind, read] : kKinds) {
        const Json* value = part.Find(kind);
        if (!value) continue;
        Shape made = AtKey(kind, [&] { return (Reader(part, scope).*read)(*value); });
        Shape shape = Turned(std::move(made), AxisRotation(scope.Text(part, "axis", "y")));
        Tidy(shape.faces);
        return shape;
    }
    // A part without a shape, such as a mere group, gives no faces.
    return {};
}

// Sums the cross products of a fan around the first corner, so the length is twice the area: a
// unit square gives 2. In a flat concave face, triangles that run backwards subtract, and the sum
// stays right.
Vector3 AreaNormal(const Face& face) {
    Vector3 sum{};
    for (size_t i = 2; i < face.size(); ++i) sum += Cross(face[i - 1] - face[0], face[i] - face[0]);
    return sum;
}

}  // namespace kavrel::builder
