#pragma once

#include "platform/scene/Object.h"

namespace kavrel {

template <class T>
class Type;

/// Shared data that is not part of the scene: settings, an item, a material, a mesh.
class Asset : public Object {
public:
    /// Its file's name without the extension, or the name of its part of that file.
    const std::string& Name() const final { return m_name; }
    /// What `Assets::Load` takes to give this asset. For one made at run time, its name.
    std::string Path() const final { return m_path.empty() ? m_name : m_path; }

protected:
    Asset() = default;
    /// Its fields have been read from its file, or copied from another asset.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string m_name;
    std::string m_path;
};

/// A file of text as it is (.txt or .tsv).
class TextAsset final : public Asset {
public:
    std::string text;
};

}  // namespace kavrel
