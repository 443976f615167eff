#pragma once

#include <filesystem>

#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"

namespace kavrel {

/// Where the player's files live. Whoever makes the world provides it.
class UserFolder final : public System {
public:
    explicit UserFolder(std::filesystem::path path);

    /// The folder that the operating system keeps for this user and this game.
    static std::filesystem::path SystemPath();
    static const std::filesystem::path& Path() { return World::Get<UserFolder>().m_path; }

    void Suspend() override { m_preferences.Save(); }

private:
    friend class Preferences;

    std::filesystem::path m_path;
    PreferenceStore m_preferences;
};

/// The player's preference store. It is also saved at every pause and at the quit.
class Preferences {
public:
    static bool Has(std::string_view key) { return Store().Has(key); }
    static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) {
        return Store().GetFloat(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void Delete(std::string_view key) { Store().Delete(key); }
    static bool Save() { return Store().Save(); }
    static const std::filesystem::path& Path() { return Store().Path(); }
    static void HoldBack(std::string_view key, int amount) { Store().HoldBack(key, amount); }
    static void LetGo(std::string_view key, int amount) { Store().LetGo(key, amount); }

private:
    static PreferenceStore& Store() { return World::Get<UserFolder>().m_preferences; }
};

}  // namespace kavrel
