#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/Json.h"
#include "platform/storage/UserFile.h"

namespace kavrel {

/// One file of named entries, plain or sealed with AES-GCM, kept in the user folder under the rule of
/// UserFile. Entries live in memory between Load and Write.
class SaveFile {
public:
    /// With a password, even an empty one, the file is encrypted.
    SaveFile(std::filesystem::path path, std::optional<std::string> password);

    /// No file gives no entries. Throws on one that is unreadable, damaged or sealed with another password.
    void Load();
    /// Loads the entries and hands them to `use`, which throws on what it refuses. A file that cannot be
    /// read, or whose entries are refused, is logged once with its path, the reason and where it is kept, and
    /// set aside; the entries are then empty, and false is returned. No file gives no entries, and true.
    bool LoadWith(const std::function<void()>& use);
    /// Replaces the file whole, as UserFile::Write does: true once it is on disk.
    bool Write() const;

    const std::filesystem::path& Path() const { return m_file.Path(); }
    /// Null when there is no such entry.
    const Json* Find(std::string_view key) const { return m_entries.Find(key); }
    void Set(std::string_view key, Json value) { m_entries[key] = std::move(value); }

private:
    Json Decode(const std::string& bytes) const;

    UserFile m_file;
    std::optional<std::string> m_password;
    Json m_entries = Json::Object();
};

}  // namespace kavrel
