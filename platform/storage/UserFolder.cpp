/*
 * Fixes the user folder as an absolute path, so that a later change of the working directory does
 * not move it, and marks its preference file as progress.
 */
#include "platform/storage/UserFolder.h"

#include <SDL.h>

namespace kavrel {

namespace fs = std::filesystem;

UserFolder::UserFolder(fs::path path)
    : m_path(fs::absolute(path)), m_preferences(m_path / "preferences.json") {
    WriteOutcomes::HoldsProgress(m_path / "preferences.json");
}

fs::path UserFolder::SystemPath() {
    // SDL allocates the string, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Kavrel"), SDL_free);
    if (!path) throw std::runtime_error(std::string("There is no user folder: ") + SDL_GetError());
    return path.get();
}

}  // namespace kavrel
