/*
 * Turns a glTF file into lists of nodes, meshes, joints and clips, mirrored in x on the way. Read
 * loads the file and hands it to Convert, which reads nodes and meshes, checks the tree, and only
 * then follows it to collect joints, with the clips last. Vertex, joint and key data pass through
 * ReadVectors, which checks each element against its buffer. Lookups by an index from the file
 * rely on at(), whose std::out_of_range Read turns into a DataError, so a new lookup should use
 * at() too.
 */
#include "platform/render/detail/ModelFile.h"

#include <cstring>
#include <numeric>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "platform/base/Json.h"

namespace kavrel {
namespace {

using tinygltf::Model;

// Flipping one axis changes the handedness. The w of 1 leaves that component alone, and applying
// the mirror twice gives back the input.
constexpr Vector4 kMirrorPoint{-1, 1, 1, 1};
// A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.7, 0, 0.7), becomes (0, -0.7, 0, 0.7).
constexpr Vector4 kMirrorRotation{1, -1, -1, 1};

/// The same motion, seen in the mirror that turns the file's space into ours.
Matrix4 MirroredInX(const Matrix4& matrix) {
    const Matrix4 mirror = ScaleMatrix(kMirrorPoint);
    // The mirror is its own inverse, so the right one takes a point back to the file's space and
    // the left one brings the result into ours. A translation of (2, 3, 4) becomes (-2, 3, 4).
    return mirror * matrix * mirror;
}

template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    // The bytes may not be aligned for T, so they are copied, not read through a cast pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is scaled by the largest value of its type: the unsigned byte 51 gives
    // 51 / 255 = 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        default: throw DataError("an accessor has an unknown type");
    }
}

/// One vector per element, or four for a matrix. A missing fourth component is 1.
std::vector<Vector4> ReadVectors(const Model& model, int accessorIndex) {
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    // An accessor without a buffer view has the index -1 here, which at() rejects as out of range.
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);

    std::vector<Vector4> vectors;
    for (size_t element = 0; element < accessor.count; ++element) {
        const size_t start = view.byteOffset + accessor.byteOffset + element * stride;
        // tinygltf gives a stride of -1 for a layout it cannot work out. The start is tested alone
        // before the end, so that a huge start cannot wrap the sum and pass.
        if (stride <= 0 || start > bytes.size() || start + components * size > bytes.size()) {
            throw DataError("an accessor leaves its buffer");
        }
        for (int i = 0; i < components; ++i) {
            // A scalar gives (x, 0, 0, 1), three components give (x, y, z, 1), and a 4 by 4 matrix
            // gives one vector for each column.
            if (i % 4 == 0) vectors.emplace_back(0, 0, 0, 1);
            vectors.back()[i % 4] = ReadNumber(&bytes[start + i * size], accessor);
        }
    }
    return vectors;
}

std::vector<Vector4> ReadAttribute(const Model& model, const tinygltf::Primitive& primitive,
                                   const char* name) {
    const auto found = primitive.attributes.find(name);
    // An absent attribute gives an empty list, which ReadVertices takes as a reason to leave that
    // part of the vertex at its default.
    return found == primitive.attributes.end() ? std::vector<Vector4>() : ReadVectors(model, found->second);
}

void KeepStrongestJoints(Vertex& vertex, Vector4 joints, Vector4 weights) {
    std::array order{0, 1, 2, 3};
    // Sorts the slots, not the weights, so that joints and weights stay paired. Equal weights keep
    // the file's order.
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return weights[i]; });
    for (const int i : {0, 1}) vertex.joints[i] = ToInt<uint8_t>(joints[order[i]]);
    // The two kept weights are rescaled to sum to 1 and only the second is stored, as a byte.
    // Weights 0.1, 0.6, 0, 0.3 keep slots 1 and 3, and the second becomes 255 * 0.3 / 0.9 = 85.
    vertex.secondWeight =
        ToInt<uint8_t>(255 * weights[order[1]] / (weights[order[0]] + weights[order[1]]) + 0.5f);
}

std::vector<Vertex> ReadVertices(const Model& model, const tinygltf::Primitive& primitive) {
    const auto positions = ReadAttribute(model, primitive, "POSITION");
    const auto normals = ReadAttribute(model, primitive, "NORMAL");
    const auto uvs = ReadAttribute(model, primitive, "TEXCOORD_0");
    const auto colors = ReadAttribute(model, primitive, "COLOR_0");
    const auto joints = ReadAttribute(model, primitive, "JOINTS_0");
    const auto weights = ReadAttribute(model, primitive, "WEIGHTS_0");

    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position = positions[i] * kMirrorPoint;
        // Positions set the vertex count. An attribute that is present but shorter than the
        // positions makes at() throw.
        if (!normals.empty()) vertex.normal = normals.at(i) * kMirrorPoint;
        // glTF counts v from the top of the picture, so it is turned over: 0.25 becomes 0.75.
        if (!uvs.empty()) vertex.uv = {uvs.at(i).x, 1 - uvs.at(i).y};
        if (!colors.empty()) vertex.color = Color32::From(Color(colors.at(i)));
        if (!joints.empty()) KeepStrongestJoints(vertex, joints.at(i), weights.at(i));
    }
    return vertices;
}

std::vector<uint32_t> ReadTriangles(const Model& model, const tinygltf::Primitive& primitive,
                                    size_t vertexCount) {
    std::vector<uint32_t> indices;
    if (primitive.indices < 0) {
        // Without indices the vertices form triangles in their own order, so the list is 0, 1, 2
        // and so on.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const Vector4& index : ReadVectors(model, primitive.indices))
            indices.push_back(ToInt<uint32_t>(index.x));
    }
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertexCount; })) {
        throw DataError("a triangle names a missing vertex");
    }
    // The file's fronts wind counter-clockwise, and look the same to our mirrored camera.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

ModelFile::Shape ReadShape(const Model& model, const tinygltf::Mesh& mesh) {
    // A Shape has room for one material and one index list, so a mesh in several parts is refused,
    // not cut down to its first.
    if (mesh.primitives.size() != 1 || mesh.primitives[0].mode != TINYGLTF_MODE_TRIANGLES) {
        throw DataError(fmt::format("the mesh {} is not one list of triangles", mesh.name));
    }
    const tinygltf::Primitive& primitive = mesh.primitives[0];
    ModelFile::Shape shape{mesh.name};
    if (primitive.material >= 0) shape.material = model.materials.at(primitive.material).name;
    shape.data.vertices = ReadVertices(model, primitive);
    shape.data.indices = ReadTriangles(model, primitive, shape.data.vertices.size());
    return shape;
}

Vector4 VectorOr(const std::vector<double>& numbers, Vector4 fallback, size_t first = 0) {
    // Reads up to four numbers from position first on; those that are missing keep the fallback's
    // value. An absent rotation thus becomes (0, 0, 0, 1), which is no turn.
    for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[first + i]);
    }
    return fallback;
}

LocalPose ReadPose(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        // The 16 numbers are stored column by column, so column 3, the translation, starts at
        // number 12.
        for (int column = 0; column < 4; ++column) matrix[column] = VectorOr(node.matrix, {}, column * 4);
        matrix = MirroredInX(matrix);
        // The matrix is taken apart after mirroring: the last column is the position, the column
        // lengths are the scale, and columns 2 and 1 give the forward and up directions.
        return {matrix[3],
                LookRotation(matrix[2], matrix[1]),
                {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])}};
    }
    return {VectorOr(node.translation, {}) * kMirrorPoint,
            Unpack(VectorOr(node.rotation, {0, 0, 0, 1}) * kMirrorRotation),
            VectorOr(node.scale, Vector4(1))};
}

struct SkinReader {
    const ModelFile& file;
    const tinygltf::Skin& skin;
    std::vector<Vector4> bindColumns;
    std::vector<Joint> joints;

    // Walks depth first, so a parent joint gets its place in the list before its children and
    // parentJoint points backwards. A node outside the skin passes -1 on, which makes a joint
    // right below it a root.
    void Visit(int nodeIndex, int parentJoint) {
        const ModelFile::Node& node = file.nodes.at(nodeIndex);
        const auto found = std::ranges::find(skin.joints, nodeIndex);
        int self = -1;
        if (found != skin.joints.end()) {
            // Vertices and bind matrices count joints in the skin's order, while the list is in
            // walking order, so the slot is kept as well. Slot 2 has its bind matrix in columns 8
            // to 11.
            const auto slot = static_cast<int>(found - skin.joints.begin());
            Matrix4 bind(1);
            for (int i = 0; i < 4 && !bindColumns.empty(); ++i) bind[i] = bindColumns.at(slot * 4 + i);
            self = static_cast<int>(joints.size());
            joints.push_back({node.name, parentJoint, slot, node.pose, MirroredInX(bind)});
        }
        for (const int child : node.children) Visit(child, self);
    }
};

std::vector<Joint> ReadJoints(const Model& model, const ModelFile& file, const tinygltf::Skin& skin) {
    // A vertex stores each joint number in one byte, which ends at 255.
    if (skin.joints.size() > 256) throw DataError("a skin has more than 256 joints");
    SkinReader reader{file, skin};
    if (skin.inverseBindMatrices >= 0) reader.bindColumns = ReadVectors(model, skin.inverseBindMatrices);
    for (const int root : file.roots) reader.Visit(root, -1);
    // The counts differ when a joint cannot be reached from the scene's roots, and also when the
    // skin lists a node twice, because Visit adds a node once.
    if (reader.joints.size() != skin.joints.size())
        throw DataError("a skin's joints are not all in the scene");
    return reader.joints;
}

Channel ReadChannel(const Model& model, const tinygltf::AnimationChannel& source,
                    const tinygltf::AnimationSampler& sampler) {
    Channel channel{model.nodes.at(source.target_node).name};
    channel.property = source.target_path == "rotation" ? Channel::Rotation
                       : source.target_path == "scale"  ? Channel::Scale
                                                        : Channel::Position;
    if (sampler.interpolation == "STEP") channel.interpolation = Interpolation::Step;
    for (const Vector4& time : ReadVectors(model, sampler.input)) channel.times.push_back(time.x);
    channel.values = ReadVectors(model, sampler.output);
    // Cubic keys bring three values for each time, so 2 times with 6 values fail the size test.
    // The weights path was labelled Position above and is turned away here.
    if (channel.times.empty() || channel.values.size() != channel.times.size() ||
        source.target_path == "weights") {
        throw DataError(fmt::format("the keys for {} are not linear or stepped poses", channel.target));
    }
    // Scales need no change, since a mirror along an axis leaves lengths along the axes as they
    // were.
    for (Vector4& value : channel.values) {
        if (channel.property == Channel::Position) value *= kMirrorPoint;
        if (channel.property == Channel::Rotation) value *= kMirrorRotation;
    }
    return channel;
}

void ReadExtras(const tinygltf::Value& extras, ModelFile::Clip& clip) {
    const auto number = [](const tinygltf::Value& value) {
        // JSON may hold 30 or 30.0, which tinygltf keeps as different types; this call takes both.
        return static_cast<float>(value.GetNumberAsDouble());
    };
    if (extras.Has("loop")) clip.loop = extras.Get("loop").Get<bool>();
    if (extras.Has("frameRate")) clip.frameRate = number(extras.Get("frameRate"));
    if (!extras.Has("events")) return;
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
        if (!event.Has("time") || !event.Has("call")) throw DataError("an event lacks its time or its call");
        clip.events.push_back({number(event.Get("time")), event.Get("call").Get<std::string>()});
    }
}

ModelFile::Clip ReadClip(const Model& model, const tinygltf::Animation& animation) {
    ModelFile::Clip clip{animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        clip.channels.push_back(ReadChannel(model, channel, animation.samplers.at(channel.sampler)));
    }
    ReadExtras(animation.extras, clip);
    return clip;
}

/// Whatever then walks down from the roots stays within the lists, and ends.
void CheckTree(const ModelFile& file) {
    // Counts how often each node is named as a root or a child. With at most one mention each, a
    // walk from the roots cannot meet a node twice, so a loop cannot be reached. Children outside
    // the list make at() throw.
    std::vector<int> parents(file.nodes.size());
    for (const int root : file.roots) ++parents.at(root);
    for (const ModelFile::Node& node : file.nodes) {
        for (const int child : node.children) ++parents.at(child);
        if (node.mesh >= std::ssize(file.meshes)) throw DataError("a node names a missing mesh");
    }
    if (std::ranges::any_of(parents, [](int count) { return count > 1; }))
        throw DataError("the nodes are not a tree");
}

ModelFile Convert(const Model& model) {
    ModelFile file;
    for (const tinygltf::Node& node : model.nodes) {
        // Nodes keep the file's order, because children, roots and skins refer to them by index. A
        // nameless node at index 2 becomes Node2.
        const std::string name = node.name.empty() ? fmt::format("Node{}", file.nodes.size()) : node.name;
        file.nodes.push_back({name, ReadPose(node), node.children, node.mesh});
    }
    // tinygltf reports -1 when the file names no default scene, and the first one is taken then.
    if (!model.scenes.empty()) file.roots = model.scenes.at(std::max(model.defaultScene, 0)).nodes;
    for (const tinygltf::Mesh& mesh : model.meshes) file.meshes.push_back(ReadShape(model, mesh));
    // Must follow the meshes, whose count it tests against, and come before ReadJoints, whose
    // recursion relies on a checked tree.
    CheckTree(file);
    for (const tinygltf::Node& node : model.nodes) {
        if (node.skin >= 0)
            file.meshes.at(node.mesh).joints = ReadJoints(model, file, model.skins.at(node.skin));
    }
    for (const tinygltf::Animation& animation : model.animations)
        file.clips.push_back(ReadClip(model, animation));
    return file;
}

}  // namespace

ModelFile ModelFile::Read(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    Model model;
    std::string error;
    const bool loaded = file.extension() == ".glb"
                            ? loader.LoadBinaryFromFile(&model, &error, nullptr, file.string())
                            : loader.LoadASCIIFromFile(&model, &error, nullptr, file.string());
    if (!loaded) throw DataError(error);
    try {
        return Convert(model);
    } catch (const std::out_of_range&) {
        throw DataError("an index in the model names nothing");
    }
}

}  // namespace kavrel
