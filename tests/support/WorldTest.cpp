/*
 * Creates a game world over a temporary folder and steps it by hand in frames of fixed length.
 * Meanwhile a log listener gathers the errors, and those that a test hasn't taken by its end make
 * it fail.
 */
#include "tests/support/WorldTest.h"

#include <fstream>

#include "app/Game.h"
#include "platform/assets/Scenes.h"

namespace kavrel {

std::filesystem::path FixtureFolder() { return Assets::BuiltFolder().parent_path() / "fixtures"; }

ErrorWatch::ErrorWatch()
    : m_listener([this](Severity severity, std::string_view text) {
          if (severity == Severity::Error) m_errors.emplace_back(text);
      }) {}

ErrorWatch::~ErrorWatch() { EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged"; }

WorldTest::WorldTest() : types(GameTypes()) { Restart(); }

void WorldTest::Restart() {
    // The old world quits and is destroyed before the new one is created, so the two don't
    // overlap. The folder, the types and the screen size belong to the test and carry over.
    if (world) world->Quit();
    world.reset();
    GameOptions options{.dataFolder = UserFolderPath(), .width = screenWidth, .height = screenHeight};
    options.world.assetFolders = {m_folder.Path() / "assets", FixtureFolder() / "assets"};
    options.world.calendarStart = DateTime(2030, 1, 15, 10);
    std::filesystem::create_directories(options.dataFolder);
    world = CreateGameWorld(options, types);
}

Ref<SceneObject> WorldTest::Spawn(std::string_view json) { return Scenes::Add(Json::Parse(json)); }

void WorldTest::WriteAsset(std::string_view path, std::string_view text) {
    const std::filesystem::path file = m_folder.Path() / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(kFrame);
}

}  // namespace kavrel
