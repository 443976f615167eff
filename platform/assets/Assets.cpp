/*
 * Turns paths into loaded assets and templates, and keeps them in the world's Library. Load
 * locates the file, then passes it to an importer chosen by extension and wanted type, or reads it
 * as a document: one with a type or a base becomes an asset, any other a template. Both routes
 * register the object before its fields are read, so that a reference back to it finds the same
 * object. Located files and parsed documents are cached too, so later changes on disk go
 * unnoticed.
 */
#include "platform/assets/Assets.h"

#include <fmt/format.h>

#include "platform/assets/detail/Blueprint.h"
#include "platform/scene/World.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

struct Library : System {
    // Keyed by the reference as written, so "a/b" and "a/b.json" are two entries. The other maps
    // use the path inside the AssetFile, which is the same for both.
    std::map<std::string, AssetFile, std::less<>> files;
    std::map<std::string, Json> documents;
    std::map<std::string, Ref<Object>> loaded;
    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<ObjectBuilder::Tree> templates;
};

Library& TheLibrary() { return World::Get<Library>(); }

const AssetFile* FindFile(std::string_view reference) {
    auto& files = TheLibrary().files;
    if (const auto known = files.find(reference); known != files.end()) return &known->second;

    // "a/b.json:c" becomes the path "a/b" and the part "c".
    const size_t colon = reference.find(':');
    AssetFile file{std::string(reference.substr(0, colon))};
    if (colon != reference.npos) file.part = reference.substr(colon + 1);
    // References also come from saved files, and must not lead out of the assets.
    if (file.path.starts_with('/') || file.path.find("..") != file.path.npos) return nullptr;
    if (file.path.ends_with(".json")) file.path.resize(file.path.size() - 5);

    // An earlier folder wins, and within a folder the .json file wins over the plain name. A miss
    // is not remembered, so a file that appears later can still be found.
    for (const fs::path& folder : World::Settings().assetFolders) {
        for (const char* suffix : {".json", ""}) {
            file.onDisk = folder / (file.path + suffix);
            std::error_code ignored;
            if (fs::is_regular_file(file.onDisk, ignored))
                return &files.emplace(reference, file).first->second;
        }
    }
    return nullptr;
}

// An importer that makes exactly the wanted type comes first, then the first one for the
// extension. For a SceneObject there is no such fallback: null sends the file to LoadDocument,
// which builds a template.
const TypeRegistry::Importer* FindImporter(const AssetFile& file, ObjectKind kind) {
    const TypeRegistry::Importer* first = nullptr;
    for (const TypeRegistry::Importer& importer : World::Types().importers) {
        if (!file.path.ends_with(importer.extension)) continue;
        if (*importer.product == *kind.type) return &importer;
        if (!first) first = &importer;
    }
    return *kind.type == typeid(SceneObject) ? nullptr : first;
}

std::string FileName(const AssetFile& file) {
    return file.onDisk.extension() == ".json" ? file.path + ".json" : file.path;
}

/// An asset's fields, on top of those of its bases.
Json WithBases(const Json& document, int depth = 0) {
    const Json* base = document.Find("base");
    if (!base) return document;
    if (depth > 16) throw DataError("an asset is its own base");
    // The base is the ground and the document goes over it: {a: 1, b: 2} under {b: 3} gives {a: 1,
    // b: 3}. The depth limit ends a ring of bases, which would otherwise recurse without end.
    Json fields = WithBases(Assets::Document(base->AsString()), depth + 1);
    MergeJson(fields, document);
    return fields;
}

/// A template is known before its fields are read, so templates may refer to each other in a ring.
SceneObject& LoadTemplate(const AssetFile& file) {
    Library& library = TheLibrary();
    Blueprint blueprint = Blueprint::OfTemplate(file.path);
    SceneObject& root = *library.templates.emplace_back(std::move(blueprint.Build().front()));
    ObjectBuilder::MakeTemplate(root);
    library.loaded[file.path] = root;
    try {
        blueprint.Fill();
    } catch (...) {
        // Without this, the next Load would return the half-read template as if it were complete.
        library.loaded.erase(file.path);
        throw;
    }
    return root;
}

}  // namespace

Object& Assets::Load(std::string_view path, ObjectKind kind) {
    const AssetFile file = Locate(path);
    return Within(FileName(file), [&]() -> Object& {
        const TypeRegistry::Importer* importer = FindImporter(file, kind);
        Object& object = importer ? Import(file, *importer) : LoadDocument(file);
        if (auto* root = dynamic_cast<SceneObject*>(&object)) return PickFrom(*root, file.part, kind);
        // The object may have been loaded earlier for another kind, and the typed Load casts
        // without checking, so a mismatch has to be caught here.
        if (kind.accepts(object)) return object;
        throw DataError(fmt::format("this is a {}, not a {}", object.GetType().Name(), NameOf(*kind.type)));
    });
}

Object& Assets::LoadDocument(const AssetFile& file) {
    if (const Ref<Object> known = TheLibrary().loaded[file.path]) return *known;
    const Json& document = Document(file.path);
    if (!document.Find("type") && !document.Find("base")) return LoadTemplate(file);

    Json fields = WithBases(document);
    // Looked up after the merge because the type may come from a base. Neither key is a field of
    // the asset, so both are removed before the fields are read.
    const TypeInfo& type = World::Types().Get(fields.At("type").AsString());
    std::erase_if(fields.AsObject(),
                  [](const auto& member) { return member.first == "type" || member.first == "base"; });
    return LoadAsset(file.path, file, type, [&](Asset& asset) { ReadFields(fields, asset); });
}

Asset& Assets::Import(const AssetFile& file, const TypeRegistry::Importer& importer) {
    // One file can yield several assets, so the part and the importer's type belong to the key.
    const std::string key = fmt::format("{}:{}:{}", file.path, file.part, importer.type->Name());
    if (const Ref<Object> known = TheLibrary().loaded[key]) return static_cast<Asset&>(*known);
    return LoadAsset(key, file, *importer.type, [&](Asset& asset) { importer.import(asset, file); });
}

// Registers the empty asset, then fills it, then calls OnLoaded. Assets that refer to each other
// in a ring therefore resolve, but one of them is seen by the other before its fields are read. If
// filling or OnLoaded throws, the asset is destroyed.
Asset& Assets::LoadAsset(const std::string& key, const AssetFile& file, const TypeInfo& type,
                         const std::function<void(Asset&)>& fill) {
    Asset& asset = Adopt(type.Create<Asset>(), file.part.empty() ? file.onDisk.stem().string() : file.part);
    asset.m_path = file.part.empty() ? file.path : file.path + ':' + file.part;
    TheLibrary().loaded[key] = asset;
    try {
        fill(asset);
        asset.OnLoaded();
    } catch (...) {
        Unload(asset);
        throw;
    }
    return asset;
}

Asset& Assets::Adopt(std::unique_ptr<Asset> asset, std::string name) {
    asset->m_name = std::move(name);
    // The list holds pointers, so the reference stays valid when the list grows.
    return *TheLibrary().assets.emplace_back(std::move(asset));
}

// A copy gets no path and no entry among the loaded objects: its Path is its name, and Load goes
// on giving the original.
Asset& Assets::CopyOf(const Asset& original) {
    Asset& copy = Adopt(original.GetType().Create<Asset>(), original.Name());
    CopyFields(original, copy);
    copy.OnLoaded();
    return copy;
}

void Assets::Unload(Asset& asset) {
    auto& assets = TheLibrary().assets;
    // The asset must be in the list, as the result is used unchecked. Searching from the back
    // finds recent ones soonest.
    const auto slot = std::ranges::find(assets.rbegin(), assets.rend(), &asset, &std::unique_ptr<Asset>::get);
    // Ownership moves out first, so the destructor runs at the end of the method, when the list no
    // longer has the entry.
    const std::unique_ptr<Asset> owned = std::move(*slot);
    // The base of a reverse iterator lies one past its element: for element 2 it is 3, and
    // stepping on once gives 2.
    assets.erase(std::next(slot).base());
}

void Assets::UnloadAll() {
    Library& library = TheLibrary();
    // Templates go first, since their components can refer to assets. The loop then looks at the
    // list afresh on each turn.
    library.templates.clear();
    while (!library.assets.empty()) Unload(*library.assets.back());
}

bool Assets::Exists(std::string_view path) { return FindFile(path) != nullptr; }

AssetFile Assets::Locate(std::string_view path) {
    if (const AssetFile* file = FindFile(path)) return *file;
    throw DataError(fmt::format("there is no asset \"{}\"", path));
}

const Json& Assets::Document(std::string_view path) {
    const AssetFile file = Locate(path);
    auto& documents = TheLibrary().documents;
    if (const auto known = documents.find(file.path); known != documents.end()) return known->second;

    // A file whose extension has a template importer is converted to JSON; anything else must be
    // JSON already. Map entries do not move, so the returned reference outlasts later insertions.
    const auto& importers = World::Types().templateImporters;
    const auto importer = importers.find(file.onDisk.extension().string());
    Json document = Within(FileName(file), [&] {
        return importer == importers.end() ? Json::Parse(file.ReadAll()) : importer->second(file);
    });
    return documents.emplace(file.path, std::move(document)).first->second;
}

std::vector<Ref<Asset>> Assets::Loaded() {
    std::vector<Ref<Asset>> assets;
    for (const auto& asset : TheLibrary().assets) assets.emplace_back(*asset);
    return assets;
}

fs::path Assets::BuiltFolder() {
    // Uses Linux's link to the running program: for /x/out/bin/game this is /x/out/assets.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace kavrel
