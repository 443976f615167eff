/*
 * Turns glTF files into meshes, animation clips and object templates, reading each file once per
 * world. The importers all go through Open(), which keeps the parsed file in the ModelLibrary, and
 * then copy out the part that the asset's name asks for. A template is JSON that refers to its
 * meshes by name instead of holding them.
 */
#include "platform/render/Models.h"

#include "platform/animation/AnimationClip.h"
#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "platform/render/detail/ModelFile.h"
#include "platform/scene/World.h"

namespace kavrel {
namespace {

// Entries of a std::map stay in place as others are added, so the references that Open() and
// ClipsOfModel() return last as long as this system.
struct ModelLibrary : System {
    std::map<std::string, ModelFile> files;
    std::map<std::string, std::vector<Ref<AnimationClip>>, std::less<>> clips;
};

const ModelFile& Open(const AssetFile& file) {
    auto& files = World::Get<ModelLibrary>().files;
    const auto known = files.find(file.path);
    return known != files.end() ? known->second
                                : files.emplace(file.path, ModelFile::Read(file.onDisk)).first->second;
}

/// A file with only one needs no name for it.
template <class Part>
const Part& PartOf(const std::vector<Part>& parts, const AssetFile& file, std::string_view kind) {
    if (file.part.empty() && parts.size() == 1) return parts.front();
    // With several parts, an empty name is looked up like any other and fails unless a part is
    // really called that.
    const auto found = std::ranges::find(parts, file.part, &Part::name);
    if (found == parts.end()) throw DataError(fmt::format("there is no {} \"{}\"", kind, file.part));
    return *found;
}

void ImportMesh(Mesh& mesh, const AssetFile& file) {
    const ModelFile::Shape& shape = PartOf(Open(file).meshes, file, "mesh");
    // A copy, since the parsed file stays in the library for later imports.
    mesh.Edit() = shape.data;
    mesh.joints = shape.joints;
}

void ImportClip(AnimationClip& clip, const AssetFile& file) {
    const ModelFile::Clip& source = PartOf(Open(file).clips, file, "clip");
    clip.loop = source.loop;
    clip.frameRate = source.frameRate;
    clip.channels = source.channels;
    clip.events = source.events;
}

void AddRenderer(Json& object, const ModelFile::Shape& shape, const AssetFile& file) {
    Json& renderer = object["components"][shape.joints.empty() ? "MeshRenderer" : "SkinnedMeshRenderer"];
    renderer["mesh"] = fmt::format("@{}:{}", file.path, shape.name);
    renderer["material"] = "@materials/" + (shape.material.empty() ? "lit" : shape.material);
    if (shape.joints.empty()) return;
    // Ordered by slot, the number that the vertices use, and not by place in the joint list: a
    // joint with slot 2 puts its name in bones[2]. Slots must lie between 0 and the number of
    // joints less one.
    Json::Array bones(shape.joints.size());
    for (const Joint& joint : shape.joints) bones[joint.slot] = joint.name;
    renderer["bones"] = std::move(bones);
}

// Calls itself for the children, so the nodes must form a tree; a cycle would never end.
Json ObjectsOf(const ModelFile& model, const std::vector<int>& nodes, const AssetFile& file) {
    Json::Array objects;
    for (const int index : nodes) {
        const ModelFile::Node& node = model.nodes[index];
        // Stays valid through the recursion, which fills an array of its own.
        Json& object = objects.emplace_back();
        object["name"] = node.name;
        object["position"] = ToJson(node.pose.position);
        object["rotation"] = ToJson(Pack(node.pose.rotation));
        object["scale"] = ToJson(node.pose.scale);
        if (node.mesh >= 0) AddRenderer(object, model.meshes[node.mesh], file);
        if (!node.children.empty()) object["children"] = ObjectsOf(model, node.children, file);
    }
    return objects;
}

// The file's root nodes become children of one object named after the file: "pawn.glb" gives
// "pawn".
Json ImportTemplate(const AssetFile& file) {
    const ModelFile& model = Open(file);
    return Json::Object{{"name", file.onDisk.stem().string()},
                        {"children", ObjectsOf(model, model.roots, file)}};
}

}  // namespace

void AddModelImporters(TypeRegistry& types) {
    for (const char* extension : {".glb", ".gltf"}) {
        types.AddImporter<Mesh>(extension, ImportMesh);
        types.AddImporter<AnimationClip>(extension, ImportClip);
        types.templateImporters[extension] = ImportTemplate;
    }
}

const std::vector<Ref<AnimationClip>>& ClipsOfModel(std::string_view path) {
    auto& lists = World::Get<ModelLibrary>().clips;
    if (const auto known = lists.find(path); known != lists.end()) return known->second;
    std::vector<Ref<AnimationClip>> clips;
    for (const ModelFile::Clip& clip : Open(Assets::Locate(path)).clips) {
        clips.push_back(Assets::Load<AnimationClip>(fmt::format("{}:{}", path, clip.name)));
    }
    // Stored only once all clips have loaded, so an exception on the way leaves no partial list
    // behind.
    return lists.emplace(path, std::move(clips)).first->second;
}

}  // namespace kavrel
