#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

/// Loads each asset and template once, and keeps it for the life of the world. Paths are relative to the
/// assets folder, as in docs/data.md but without the "@". Bad data throws a DataError that says where it is.
class Assets {
public:
    /// T is an asset's class, `SceneObject` for a template, or a component of a template's root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return static_cast<T&>(Load(path, ObjectKind::Of<T>()));
    }
    static Object& Load(std::string_view path, ObjectKind kind);
    /// Empty when there is no such file.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Exists(path) ? Load<T>(path) : Ref<T>();
    }
    /// What lies in assets/resources under that name, or empty.
    template <class T>
    static Ref<T> Resource(std::string_view name) {
        return Find<T>("resources/" + std::string(name));
    }

    /// An asset with no file. It lasts until it is passed to `Destroy`, or the world ends.
    template <class T, class... Args>
    static Ref<T> Create(std::string name, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        TypeOf<T>().Stamp(*asset);
        return static_cast<T&>(Adopt(std::move(asset), std::move(name)));
    }
    /// The same, with the described fields of `original`.
    template <class T>
    static Ref<T> Copy(Ref<T> original) {
        return static_cast<T&>(CopyOf(*original));
    }

    static bool Exists(std::string_view path);
    /// Throws a DataError when there is no such file.
    static AssetFile Locate(std::string_view path);
    /// A JSON file as parsed, or a model as a template's JSON.
    static const Json& Document(std::string_view path);
    /// Every asset in memory, oldest first.
    static std::vector<Ref<Asset>> Loaded();
    /// Where the build put the assets of this program.
    static std::filesystem::path BuiltFolder();

private:
    friend class World;
    static Asset& Adopt(std::unique_ptr<Asset> asset, std::string name);
    static Asset& CopyOf(const Asset& original);
    static Object& LoadDocument(const AssetFile& file);
    static Asset& Import(const AssetFile& file, const TypeRegistry::Importer& importer);
    static Asset& LoadAsset(const std::string& key, const AssetFile& file, const TypeInfo& type,
                            const std::function<void(Asset&)>& fill);
    static void Unload(Asset& asset);
    static void UnloadAll();
};

/// A reference to an asset or template that loads only when it is first used.
template <class T>
class LazyRef {
public:
    static LazyRef FromJson(const Json& json) {
        LazyRef lazy;
        if (json.IsNull()) return lazy;
        if (!json.AsString().starts_with('@')) throw DataError(json.Dump() + " is not an asset");
        lazy.m_path = json.AsString().substr(1);
        Assets::Locate(lazy.m_path);
        return lazy;
    }
    Json ToJson() const { return m_path.empty() ? Json() : Json('@' + m_path); }

    Ref<T> Load() const { return m_path.empty() ? Ref<T>() : Assets::Load<T>(m_path); }

private:
    std::string m_path;
};

}  // namespace kavrel
