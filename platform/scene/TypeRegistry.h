#pragma once

#include <filesystem>

#include "platform/scene/Type.h"

namespace kavrel {

class Asset;

/// A file that is being imported.
struct AssetFile {
    /// Within the assets: "models/pawn.glb".
    std::string path;
    /// What followed the colon in the reference, if anything: "Body".
    std::string part;
    std::filesystem::path onDisk;

    std::string ReadAll() const;
};

/// Everything that the folders of the program contribute by name. Each folder's Types.cpp adds its share.
class TypeRegistry {
public:
    struct Importer {
        std::string extension;
        const std::type_info* product;
        const TypeInfo* type;
        std::function<void(Asset&, const AssetFile&)> import;
    };

    /// Components and assets that data may name.
    template <class... T>
    void Add() {
        (AddType(TypeOf<T>()), ...);
    }

    /// Files with this extension (".wav") load as a T, which `import` fills. One extension can give several
    /// types.
    template <class T>
    void AddImporter(std::string extension, void (*import)(T& asset, const AssetFile& file)) {
        importers.push_back(
            {std::move(extension), &typeid(T), &TypeOf<T>(),
             [import](Asset& asset, const AssetFile& file) { import(static_cast<T&>(asset), file); }});
    }

    const TypeInfo* Find(std::string_view name) const;
    /// Throws a DataError for an unknown name.
    const TypeInfo& Get(std::string_view name) const;
    /// In the order in which they were added.
    std::span<const TypeInfo* const> All() const { return m_types; }

    std::vector<Importer> importers;
    /// By extension: files that can stand as a template, and what turns one into a template's JSON.
    std::map<std::string, Json (*)(const AssetFile&)> templateImporters;
    /// Run in order at the launch. One that throws is logged, and the next still runs.
    std::vector<void (*)()> beforeFirstScene;
    std::vector<void (*)()> afterFirstScene;

private:
    void AddType(const TypeInfo& type);

    std::vector<const TypeInfo*> m_types;
    std::map<std::string_view, const TypeInfo*> m_byName;
};

}  // namespace kavrel
