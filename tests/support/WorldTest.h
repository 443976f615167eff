#pragma once

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/storage/TemporaryFolder.h"

namespace kavrel {

/// tests/fixtures
std::filesystem::path FixtureFolder();

/// Fails the test when an error was logged that the test did not take.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    std::vector<std::string> Take() { return std::exchange(m_errors, {}); }

private:
    std::vector<std::string> m_errors;
    Log::Listener m_listener;
};

/// An empty, unlaunched world with every type of the game and a fresh user folder. Assets are looked for
/// among those that the test wrote, then in tests/fixtures/assets, then among the game's.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest();
    /// Quits, and makes a new world on the same user folder, as a new process would.
    void Restart();
    /// Adds an object, written as in a scene.
    Ref<SceneObject> Spawn(std::string_view json);
    /// `path` includes the extension.
    void WriteAsset(std::string_view path, std::string_view text);
    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }
    std::filesystem::path UserFolderPath() const { return m_folder.Path() / "user"; }

    ErrorWatch errors;
    /// In pixels, for the next `Restart`.
    int screenWidth = 540;
    int screenHeight = 960;
    /// Tests may add their own types and hooks at any time.
    TypeRegistry types;

private:
    TemporaryFolder m_folder;

protected:
    std::unique_ptr<World> world;
};

}  // namespace kavrel
