/*
 * Turns the parts of a model's source into a list of nodes with meshes. Each part passes through
 * mirroring, then repetition, then Add, which emits its shape and descends into the definitions
 * and parts it holds. A Frame travels down by value, so what a part changes reaches its
 * descendants and not its siblings. The list of nodes is the state they share: nodes are only
 * appended, so an index in a Frame stays good and a parent comes before its children.
 */
#include "tools/asset_builder/Parts.h"

#include <fmt/format.h>

#include "platform/base/Color.h"
#include "platform/base/Text.h"
#include "tools/asset_builder/Shapes.h"

namespace kavrel::builder {
namespace {

// The kinds of shape are listed here as well as in the table that MakeShape walks; a kind missing
// here is refused before it is read.
constexpr std::string_view kPartKeys =
    "box cylinder cone rod sphere dome torus lathe wedge prism loft quad disc "
    "bevel taper sides rings arc width radius round axis smooth at turn scale color pick tint shade "
    "node material parts use with if repeat index step spin mirror flip";
// Counts levels of "parts" and "use" alike, so a definition that uses itself ends in an error and
// not in a stack overflow.
constexpr int kMaxDepth = 32;
// The limit for one "repeat"; nested ones multiply.
constexpr int kMaxCopies = 1000;

/// What a part inherits from those around it.
struct Frame {
    /// From the part's space to its node's.
    Matrix4 matrix{1};
    /// -1 on each axis that is mirrored.
    Vector3 reflection = kOne;
    // The index of the node that receives the shapes, or -1 while no part around has begun one.
    int node = -1;
    Vector3 color = kOne;
    float tint = 0;
    // How much darker the lowest point of a shape is than its highest: 0.3 leaves 70% of the
    // colour at the bottom.
    float shade = 0;
    std::string material = "lit";
    int depth = 0;
};

// The signs are multiplied in on the right, so points are mirrored in the part's own space before
// the frame places them. The reflection records the same signs for BeginNode, and two mirrorings
// on one axis cancel out.
Frame Mirrored(Frame frame, char axis) {
    if (axis < 'x' || axis > 'z') throw DataError("a mirror's axis is x, y or z");
    Vector3 signs = kOne;
    signs[axis - 'x'] = -1;
    frame.matrix *= ScaleMatrix(signs);
    frame.reflection *= signs;
    return frame;
}

/// Of a list, the colour that the part picks; by default each repeated copy takes the next.
Vector3 ReadColor(const Json& part, const Scope& scope) {
    Json color = scope.Resolve(part.At("color"));
    if (color.IsArray() && !color.AsArray().empty()) {
        // The index wraps round: with three colours, copy 4 takes colour 1. The default needs an
        // "i" in scope, so a list outside any such repeat must come with a "pick".
        const auto pick = ToInt<size_t>(scope.Number(part.Find("pick") ? part.At("pick") : "$i"));
        color = scope.Resolve(color.AsArray()[pick % color.AsArray().size()]);
    }
    const std::string& text = color.AsString();
    const auto parsed = Color::FromHtml(text.starts_with('#') ? text : scope.Get(text).AsString());
    if (!parsed) throw DataError(fmt::format("\"{}\" is no colour", text));
    return Vector4(*parsed);
}

/// Area-weighted over the faces that touch `point` and lie within the smoothing angle of face `own`.
Vector3 SmoothNormal(const Shape& shape, const std::vector<Vector3>& normals, size_t own, Vector3 point) {
    const Vector3 flat = glm::normalize(normals[own]);
    if (shape.smoothAngle <= 0) return flat;
    const float limit = std::cos(shape.smoothAngle * kDegToRad);
    // The squared distance stands for 1e-5 units, since corners computed for neighbouring faces
    // can differ by rounding.
    const auto isHere = [&](Vector3 corner) { return SqrLength(corner - point) < 1e-10f; };
    Vector3 sum{};
    for (size_t i = 0; i < normals.size(); ++i) {
        // The normals are added unnormalized, as their length carries the area; only the angle
        // test needs unit vectors.
        if (std::ranges::any_of(shape.faces[i], isHere) && Dot(flat, glm::normalize(normals[i])) >= limit)
            sum += normals[i];
    }
    return glm::normalize(sum);
}

void Place(Shape& shape, const Matrix4& matrix) {
    const float volume = glm::determinant(matrix);
    if (volume == 0) throw DataError("the scale is zero");
    for (Face& face : shape.faces) {
        for (Vector3& point : face) point = matrix * Vector4(point, 1);
        // A negative determinant means the matrix mirrors, which would turn the faces inside out.
        // Reversing the corners makes them face outwards again.
        if (volume < 0) std::ranges::reverse(face);
    }
}

Vector2 HeightRange(const Shape& shape) {
    Vector2 range(kInfinity, -kInfinity);
    for (const Face& face : shape.faces) {
        for (const Vector3 point : face) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
    }
    return range;
}

/// Shares a vertex with an equal one from `first` on.
uint32_t AddVertex(Mesh& mesh, size_t first, const Vertex& vertex) {
    const auto found = std::find(mesh.vertices.begin() + first, mesh.vertices.end(), vertex);
    // Taken before push_back, which may invalidate the iterator. When nothing was found, this is
    // the old size, and so the index of the vertex about to be added.
    const auto index = static_cast<uint32_t>(found - mesh.vertices.begin());
    if (found == mesh.vertices.end()) mesh.vertices.push_back(vertex);
    return index;
}

// The shape is placed first, because scale and mirroring change the normals, and the shading
// follows heights in the node's space. Starting the search at `first` keeps vertices from being
// shared with earlier shapes.
void AddShape(Mesh& mesh, Shape shape, const Frame& frame) {
    Place(shape, frame.matrix);
    std::vector<Vector3> normals;
    for (const Face& face : shape.faces) normals.push_back(AreaNormal(face));
    const Vector2 heights = HeightRange(shape);
    const size_t first = mesh.vertices.size();
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        std::vector<uint32_t> corners;
        for (const Vector3 point : shape.faces[f]) {
            const float light = 1 - frame.shade * InverseLerp(heights.y, heights.x, point.y);
            corners.push_back(AddVertex(
                mesh, first,
                {point, SmoothNormal(shape, normals, f, point), {frame.color * light, frame.tint}}));
        }
        // A fan around corner 0: four corners give 0-1-2 and 0-2-3. This holds for convex faces,
        // so concave outlines must arrive already cut into triangles.
        for (size_t i = 2; i < corners.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

class Assembler {
public:
    std::vector<Node> nodes;

    void AddAll(const Json& parts, const Scope& scope, const Frame& frame) {
        if (frame.depth > kMaxDepth) throw DataError("parts are nested too deeply");
        const Json list = scope.Resolve(parts);
        for (size_t i = 0; i < list.AsArray().size(); ++i) {
            try {
                AddMirrored(list.AsArray()[i], scope, frame);
            } catch (const DataError& failure) {
                // Each level adds its index while the error unwinds, giving a path such as
                // "parts[2]: parts[0]: ...".
                throw DataError(fmt::format("parts[{}]: {}", i, failure.what()));
            }
        }
    }

private:
    // "flip" changes the part itself, while "mirror" keeps it and adds copies. Both act outside
    // "at", so a part at x = 2 gets its mirrored copy at x = -2. They are read before the repeat
    // sets its index and cannot depend on it.
    void AddMirrored(const Json& part, const Scope& scope, Frame frame) {
        CheckKeys(part, kPartKeys);
        for (const char axis : scope.Text(part, "flip")) frame = Mirrored(frame, axis);
        std::vector<Frame> frames{frame};
        for (const char axis : scope.Text(part, "mirror")) {
            // The count is fixed before the list grows, so each axis doubles it: "xz" gives the
            // part, its x copy, its z copy and the one mirrored on both.
            for (size_t i = 0, count = frames.size(); i < count; ++i)
                frames.push_back(Mirrored(frames[i], axis));
        }
        for (const Frame& each : frames) AddRepeated(part, scope, each);
    }

    void AddRepeated(const Json& part, const Scope& outer, const Frame& frame) {
        if (!part.Find("repeat")) return Add(part, outer, frame);
        const int count = AtKey("repeat", [&] { return RoundToInt(outer.Number(part.At("repeat"))); });
        if (count > kMaxCopies) throw DataError("too many copies");
        // Read once in the outer scope, so neither can use the copy's own index.
        const Vector3 step = outer.Vector(part, "step", kZero), spin = outer.Vector(part, "spin", kZero);
        for (int i = 0; i < count; ++i) {
            Scope scope(&outer);
            scope.Set(outer.Text(part, "index", "i"), i);
            Frame copy = frame;
            // Each pose is computed from the frame and not from the previous copy: a step of 2
            // puts copies at 0, 2 and 4. The part's own "at" is applied inside the turned space,
            // so "spin" with an offset lays copies out in a ring.
            copy.matrix *=
                PoseMatrix(step * static_cast<float>(i), Euler(spin * static_cast<float>(i)), kOne);
            Add(part, scope, copy);
        }
    }

    // The order matters: the frame must be complete before BeginNode takes its place and material
    // from it, and the node must exist before the shape looks for its mesh. A part may have a
    // shape, a "use" and "parts" at once. An "if" of 0 drops them all.
    void Add(const Json& part, const Scope& scope, Frame frame) {
        if (scope.Number(part, "if", 1) == 0) return;
        ++frame.depth;
        frame.matrix *= PoseMatrix(scope.Vector(part, "at", kZero), Euler(scope.Vector(part, "turn", kZero)),
                                   scope.Vector(part, "scale", kOne));
        if (part.Find("color")) frame.color = AtKey("color", [&] { return ReadColor(part, scope); });
        frame.tint = scope.Number(part, "tint", frame.tint);
        frame.shade = scope.Number(part, "shade", frame.shade);
        frame.material = scope.Text(part, "material", frame.material);
        if (part.Find("node")) BeginNode(NodeName(part, scope, frame), frame);

        Shape shape = MakeShape(part, scope);
        shape.smoothAngle = scope.Number(part, "smooth", shape.smoothAngle);
        if (!shape.faces.empty()) AddShape(NodeFor(frame).mesh, std::move(shape), frame);
        if (part.Find("use")) AddUsed(part, scope, frame);
        if (const Json* parts = part.Find("parts")) AddAll(*parts, scope, frame);
    }

    void AddUsed(const Json& part, const Scope& outer, const Frame& frame) {
        const std::string name = outer.Text(part, "use");
        const Json& definition = outer.Get(name);
        try {
            CheckKeys(definition, "parameters parts");
            Scope scope(&outer);
            // The given values go in before the defaults, which fill only the names still lacking.
            // Since the scope hangs on the user's, the definition also sees the names around its
            // use.
            scope.SetAll(part.Find("with"), outer);
            scope.SetDefaults(definition.Find("parameters"));
            AddAll(definition.At("parts"), scope, frame);
        } catch (const DataError& failure) {
            throw DataError(fmt::format("{}: {}", name, failure.what()));
        }
    }

    /// A "#" is replaced by the lowest number that makes the name new.
    std::string NodeName(const Json& part, const Scope& scope, const Frame& frame) const {
        std::string name = scope.Text(part, "node");
        // Lets one "ArmRight" under a mirror on x become an "ArmLeft" too, instead of two nodes
        // with the same name.
        if (frame.reflection.x < 0) name = ReplaceAll(name, "Right", "Left");
        for (int number = 0; name.ends_with('#'); ++number) {
            const std::string numbered = ReplaceAll(name, "#", std::to_string(number));
            if (Find(numbered) < 0) return numbered;
        }
        if (Find(name) >= 0) throw DataError(fmt::format("two nodes are named \"{}\"", name));
        return name;
    }

    /// The node takes the frame's place and direction. Scale and mirroring stay with the shapes.
    void BeginNode(const std::string& name, Frame& frame) {
        // A quaternion cannot hold a mirroring, so the reflection is multiplied out first, and
        // normalizing the columns then removes the scale.
        glm::mat3 axes(frame.matrix * ScaleMatrix(frame.reflection));
        for (int i = 0; i < 3; ++i) axes[i] = Normalized(axes[i]);
        const Pose pose{frame.matrix[3], glm::normalize(glm::quat_cast(axes))};
        nodes.push_back({name, frame.node, pose, frame.material});
        // What the node's pose leaves over, such as a scale of 3, stays in the matrix for the
        // shapes and for nodes begun further down. Their poses thereby become relative to this
        // node.
        frame.matrix = glm::inverse(PoseMatrix(pose.position, pose.rotation, kOne)) * frame.matrix;
        frame.node = static_cast<int>(nodes.size()) - 1;
    }

    // Shapes outside any node gather in one called "Mesh", made on first need with the material of
    // the part that needed it. The reference lasts only until another node is added.
    Node& NodeFor(const Frame& frame) {
        if (frame.node >= 0) return nodes[frame.node];
        if (Find("Mesh") < 0) nodes.push_back({.name = "Mesh", .material = frame.material});
        return nodes[Find("Mesh")];
    }

    int Find(std::string_view name) const {
        const auto found = std::ranges::find(nodes, name, &Node::name);
        return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
    }
};

}  // namespace

std::vector<Node> BuildNodes(const Json& source, const Scope& scope) {
    Assembler assembler;
    assembler.AddAll(source.At("parts"), scope, {});
    if (assembler.nodes.empty()) throw DataError("the model is empty");
    // A member of a local object is not moved implicitly; without the move the meshes would be
    // copied.
    return std::move(assembler.nodes);
}

}  // namespace kavrel::builder
