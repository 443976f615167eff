#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/storage/UserFile.h"

namespace kavrel {

/// Whole numbers, floats and texts by key, in one small file. A key read as another type gives the fallback.
class PreferenceStore {
public:
    /// A damaged file is set aside as any user file is, and the store starts empty.
    explicit PreferenceStore(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_file.Path(); }
    bool Has(std::string_view key) const { return m_values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

    void SetInt(std::string_view key, int value) { Set(key, "int", value); }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, "string", value); }
    void Delete(std::string_view key);

    /// Writes the file if anything changed. True once what it holds is on disk, but for the amounts held
    /// back. A failure is logged, and the next save tries again.
    bool Save();

    /// Keeps `amount` of a whole number off the disk: until it is let go, every save writes the number as it
    /// is plus what is held back of it. So a spend is seen at once and reaches the disk only once let go,
    /// while whatever else changes the number meanwhile, such as a credit, reaches the disk as ever. Holds
    /// add up.
    void HoldBack(std::string_view key, int amount);
    void LetGo(std::string_view key, int amount);

private:
    const Json* Find(std::string_view key, std::string_view type) const;
    void Set(std::string_view key, const char* type, Json value);
    /// What a save writes: the values, with what is held back added to them.
    std::string Written() const;

    UserFile m_file;
    Json m_values = Json::Object();
    struct Held {
        std::string key;
        int amount = 0;
    };
    std::vector<Held> m_held;
    bool m_changed = false;
};

}  // namespace kavrel
