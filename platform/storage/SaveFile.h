#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Json.h"

namespace kavrel {

/// One file of named entries, plain or sealed with AES-GCM. Entries live in memory between Load and Write.
class SaveFile {
public:
    /// With a password, even an empty one, the file is encrypted.
    SaveFile(std::filesystem::path path, std::optional<std::string> password);

    /// No file gives no entries. Throws on one that is unreadable, damaged or sealed with another password.
    void Load();
    /// Replaces the file whole. Throws when that fails, and the old file then stands.
    void Write() const;
    /// Moves the file out of harm's way and drops the entries. Returns where it went.
    std::filesystem::path SetAside();

    /// Null when there is no such entry.
    const Json* Find(std::string_view key) const { return m_entries.Find(key); }
    void Set(std::string_view key, Json value) { m_entries[key] = std::move(value); }

private:
    std::filesystem::path m_path;
    std::optional<std::string> m_password;
    Json m_entries = Json::Object();
};

}  // namespace kavrel
