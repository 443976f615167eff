/*
 * Encodes a finished model as binary glTF, and one clip of a skinned model as a table of bone
 * matrices. Both mirror x on the way out, and both number the bones by node index, leaving out the
 * last node, which is the skin. The glTF writer grows a JSON tree and a binary buffer side by
 * side: an accessor appends its numbers to the buffer and its description to the tree, then hands
 * back an index for other entries to refer to. The buffer's length enters the tree last, when
 * nothing more will be appended.
 */
#include "tools/asset_builder/ModelFiles.h"

#include <bit>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/base/Json.h"
#include "tools/asset_builder/Files.h"

namespace kavrel::builder {
namespace {

constexpr Vector3 kFlip(-1, 1, 1);
constexpr int kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
/// What a buffer view holds, for a loader that uploads it.
constexpr int kVertexData = 34962, kIndexData = 34963;

// Mirroring x reverses turns about y and z but not about x: a quarter turn about y, (0, 0.71, 0,
// 0.71), becomes (0, -0.71, 0, 0.71). The result is in glTF's order, with w last.
Vector4 Flipped(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
// The flip is its own inverse, so this goes from the file's space to the game's, applies the
// matrix there and comes back.
Matrix4 Flipped(const Matrix4& matrix) { return ScaleMatrix(kFlip) * matrix * ScaleMatrix(kFlip); }

/// One for each bone, in the file's space.
std::vector<Matrix4> InverseBinds(const Model& model) {
    // An inverse bind takes a vertex from the resting model into its bone's own space. The last
    // matrix is dropped because it belongs to the skin node, so the model must be skinned;
    // otherwise a real node would be lost.
    std::vector<Matrix4> binds = model.Matrices(model.RestPoses());
    binds.pop_back();
    for (Matrix4& bind : binds) bind = Flipped(glm::affineInverse(bind));
    return binds;
}

template <glm::length_t N>
Json ToJson(glm::vec<N, float> v) {
    return Json::Array(&v.x, &v.x + N);
}

auto Collect(const auto& items, const auto& pick) {
    // front() stands inside decltype and isn't run, so an empty list is fine.
    std::vector<decltype(pick(items.front()))> picked;
    for (const auto& item : items) picked.push_back(pick(item));
    return picked;
}

Json& ListIn(Json& object, std::string_view key) {
    Json& list = object[key];
    // Lists appear only when first asked for, so a model without clips has no `animations` key;
    // glTF allows no empty lists.
    if (list.IsNull()) list = Json::Array();
    return list;
}

/// Gives the new item's index.
int Append(Json& object, std::string_view key, Json item) {
    Json::Array& list = ListIn(object, key).AsArray();
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : m_model(model) {
        m_root["asset"]["version"] = "2.0";
        m_root["scene"] = 0;
        Append(m_root, "scenes", Json::Object());
        // Each node appends exactly one entry, in order, so a node's index in the file equals its
        // index in the model. Parents, joints and animation targets all rely on that.
        for (const Node& node : model.nodes) AddNode(node);
        for (const Clip& clip : model.clips) AddClip(clip);
        Append(m_root, "buffers", Json::Object{{"byteLength", m_buffer.size()}});
    }

    std::string Bytes() const {
        std::string text = m_root.Dump();
        // A glTF chunk must end on a multiple of four bytes, and JSON is padded with spaces. The
        // unsigned negation gives the shortfall: 1021 bytes get 3 spaces, 1024 get none.
        text.append(-text.size() % 4, ' ');
        std::string file = "glTF";
        AppendBytes<uint32_t>(file, 2);
        // The 28 bytes are the 12 of the file header and 8 for the length and type of each of the
        // two chunks.
        AppendBytes<uint32_t>(file, 28 + text.size() + m_buffer.size());
        AppendBytes<uint32_t>(file, text.size());
        file += "JSON" + text;
        AppendBytes<uint32_t>(file, m_buffer.size());
        // A length of 4 takes in the literal's closing zero, which completes the chunk's type. The
        // buffer needs no padding, as the element types written to it all have sizes that are
        // multiples of four.
        return file.append("BIN", 4) + m_buffer;
    }

private:
    // Copies the items just as they lie in memory, so T must be tightly packed and agree with
    // `type` and `component`. A target of 0 is left out, as for key times, animated values and
    // bind matrices.
    template <class T>
    int AddAccessor(const std::vector<T>& items, const char* type, int component = kFloat, Json accessor = {},
                    int target = 0) {
        const size_t size = items.size() * sizeof(T);
        // The offset is the buffer's size before the items are appended, so the append has to stay
        // below this line.
        Json view = Json::Object{{"buffer", 0}, {"byteOffset", m_buffer.size()}, {"byteLength", size}};
        if (target) view["target"] = target;
        accessor["bufferView"] = Append(m_root, "bufferViews", std::move(view));
        m_buffer.append(reinterpret_cast<const char*>(items.data()), size);
        accessor["componentType"] = component;
        accessor["count"] = items.size();
        accessor["type"] = type;
        return Append(m_root, "accessors", std::move(accessor));
    }

    void AddNode(const Node& node) {
        Json json = Json::Object{{"name", node.name},
                                 {"translation", ToJson(node.rest.position * kFlip)},
                                 {"rotation", ToJson(Flipped(node.rest.rotation))}};
        if (!node.mesh.indices.empty()) json["mesh"] = AddMesh(node);
        if (!node.mesh.indices.empty() && m_model.isSkinned) json["skin"] = AddSkin();
        const int index = Append(m_root, "nodes", std::move(json));
        if (node.parent < 0) {
            Append(m_root["scenes"].AsArray()[0], "nodes", index);
        } else {
            // The parent's entry is already there, because parents precede their children.
            Append(m_root["nodes"].AsArray()[node.parent], "children", index);
        }
    }

    int AddMesh(const Node& node) {
        std::vector<uint32_t> indices = node.mesh.indices;
        // Mirroring turns each triangle inside out. Swapping two corners, (0, 1, 2) to (0, 2, 1),
        // makes it face outwards again.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        Json primitive;
        primitive["attributes"] = AddAttributes(node.mesh.vertices);
        primitive["indices"] = AddAccessor(indices, "SCALAR", kUnsignedInt, {}, kIndexData);
        primitive["material"] = AddMaterial(node.material);
        return Append(m_root, "meshes",
                      Json::Object{{"name", node.name}, {"primitives", Json::Array(1, primitive)}});
    }

    Json AddAttributes(const std::vector<Vertex>& vertices) {
        Json attributes;
        attributes["POSITION"] =
            AddPositions(Collect(vertices, [](const Vertex& v) { return v.position * kFlip; }));
        attributes["NORMAL"] =
            AddVertexData(Collect(vertices, [](const Vertex& v) { return v.normal * kFlip; }));
        // A colour is stored as a fraction; a shade that brightens past white stays white, as it is drawn.
        attributes["COLOR_0"] = AddVertexData(
            Collect(vertices, [](const Vertex& v) { return glm::clamp(v.color, Vector4(0), Vector4(1)); }));
        if (!m_model.isSkinned) return attributes;
        // glTF gives each vertex four joints. The first is the vertex's bone with the full weight,
        // and the other three have a weight of 0.
        const auto joints = Collect(vertices, [](const Vertex& v) { return glm::u16vec4(v.bone, 0, 0, 0); });
        attributes["JOINTS_0"] = AddVertexData(joints, kUnsignedShort);
        attributes["WEIGHTS_0"] = AddVertexData(std::vector(vertices.size(), Vector4(1, 0, 0, 0)));
        return attributes;
    }

    int AddPositions(const std::vector<Vector3>& positions) {
        // Needs at least one vertex, which AddNode ensures by skipping nodes without indices. glTF
        // requires the bounds for positions, here taken after the flip.
        Vector3 low = positions.front(), high = low;
        for (const Vector3 position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        return AddAccessor(positions, "VEC3", kFloat,
                           Json::Object{{"min", ToJson(low)}, {"max", ToJson(high)}}, kVertexData);
    }

    template <glm::length_t N, class T>
    int AddVertexData(const std::vector<glm::vec<N, T>>& items, int component = kFloat) {
        static constexpr const char* kTypes[] = {"", "", "VEC2", "VEC3", "VEC4"};
        return AddAccessor(items, kTypes[N], component, {}, kVertexData);
    }

    int AddMaterial(const std::string& name) {
        const Json material = Json::Object{{"name", name}};
        const Json::Array& known = ListIn(m_root, "materials").AsArray();
        // Nodes that name the same material share one entry, found by comparing the whole JSON
        // object.
        const auto found = std::ranges::find(known, material);
        return found == known.end() ? Append(m_root, "materials", material)
                                    : static_cast<int>(found - known.begin());
    }

    int AddSkin() {
        const std::vector<Matrix4> binds = InverseBinds(m_model);
        Json skin;
        // Bones are the nodes before the last, so joint number, node index and Vertex::bone are
        // one and the same.
        for (size_t bone = 0; bone < binds.size(); ++bone) Append(skin, "joints", bone);
        skin["skeleton"] = 0;
        skin["inverseBindMatrices"] = AddAccessor(binds, "MAT4");
        return Append(m_root, "skins", std::move(skin));
    }

    int AddTimes(const Clip& clip) {
        // All times start as the full length and all but the last are scaled down, so the last
        // equals the stated maximum without rounding. Five frames over 2 seconds give 0, 0.5, 1,
        // 1.5 and 2.
        std::vector<float> times(clip.frames.size(), clip.length);
        for (size_t i = 0; i + 1 < times.size(); ++i) times[i] *= static_cast<float>(i) / (times.size() - 1);
        return AddAccessor(times, "SCALAR", kFloat,
                           Json::Object{{"min", Json::Array(1, 0)}, {"max", Json::Array(1, clip.length)}});
    }

    void AddClip(const Clip& clip) {
        Json animation = Json::Object{{"name", clip.name}};
        animation["extras"] = Json::Object{{"loop", clip.loops}, {"frameRate", kFramesPerSecond}};
        for (const auto& [call, time] : clip.events)
            Append(animation["extras"], "events", Json::Object{{"time", time}, {"call", call}});
        // One list of times serves all of the clip's samplers.
        const int times = AddTimes(clip);
        for (size_t node = 0; node < m_model.nodes.size(); ++node) {
            const auto add = [&](Clip::Channel channel, const char* path, const char* type,
                                 const auto& pick) {
                if (!(m_model.channels[node] & channel)) return;
                const int values = AddAccessor(
                    Collect(clip.frames, [&](const auto& poses) { return pick(poses[node]); }), type);
                const int sampler =
                    Append(animation, "samplers", Json::Object{{"input", times}, {"output", values}});
                Append(animation, "channels",
                       Json::Object{{"sampler", sampler},
                                    {"target", Json::Object{{"node", node}, {"path", path}}}});
            };
            add(Clip::kMove, "translation", "VEC3", [](const Pose& pose) { return pose.position * kFlip; });
            add(Clip::kTurn, "rotation", "VEC4", [](const Pose& pose) { return Flipped(pose.rotation); });
            // Scale goes out as it is, since a mirror doesn't change sizes along the axes.
            add(Clip::kScale, "scale", "VEC3", [](const Pose& pose) { return pose.scale; });
        }
        Append(m_root, "animations", std::move(animation));
    }

    const Model& m_model;
    Json m_root;
    std::string m_buffer;
};

/// `time` runs from 0 to 1.
std::vector<Pose> Sample(const Clip& clip, float time) {
    const float position = time * static_cast<float>(clip.frames.size() - 1);
    // Stops at the last but one frame so that there is a next one to blend with: of 31 frames,
    // time 1 gives position 30, frame 29 and t = 1. The clip needs at least two frames.
    const size_t frame = std::min(ToInt<size_t>(position), clip.frames.size() - 2);
    const float t = position - static_cast<float>(frame);
    std::vector<Pose> poses = clip.frames[frame];
    for (size_t i = 0; i < poses.size(); ++i) {
        const Pose &a = poses[i], &b = clip.frames[frame + 1][i];
        poses[i] = {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
                    Lerp(a.scale, b.scale, t)};
    }
    return poses;
}

size_t ClosestPowerOfTwo(size_t value) {
    const size_t below = std::bit_floor(value);
    // A tie goes up: 45 is 13 above 32 and 19 below 64 and gives 32, while 48 lies halfway and
    // gives 64.
    return value - below < 2 * below - value ? below : 2 * below;
}

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbWriter(model).Bytes(); }

std::string EncodeAnimationTexture(const Model& model, const Clip& clip) {
    if (!model.isSkinned) throw DataError("only a skin can be baked");
    const std::vector<Matrix4> binds = InverseBinds(model);
    // Counts the steps between frames: a one-second clip has 31 frames, thus 30 steps, and is
    // resampled to 32.
    const size_t frames = ClosestPowerOfTwo(clip.frames.size() - 1);
    std::string file;
    AppendBytes<uint32_t>(file, 3 * binds.size());
    AppendBytes<uint32_t>(file, frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        // The moments stop short of the clip's end: 4 frames would be taken at 0, 0.25, 0.5 and
        // 0.75.
        const std::vector<Matrix4> bones = model.Matrices(Sample(clip, static_cast<float>(frame) / frames));
        for (size_t bone = 0; bone < binds.size(); ++bone) {
            // The product carries a vertex from the resting model to its place in this frame.
            // Transposing makes rows[i] a row of the matrix, since glm indexes by column. The
            // fourth row is (0, 0, 0, 1) for such matrices, so 12 numbers are enough.
            const Matrix4 rows = glm::transpose(Flipped(bones[bone]) * binds[bone]);
            for (int i = 0; i < 12; ++i) AppendBytes(file, std::bit_cast<uint32_t>(rows[i / 4][i % 4]));
        }
    }
    return file;
}

}  // namespace kavrel::builder
