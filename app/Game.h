#pragma once

#include <filesystem>

#include "platform/scene/World.h"

namespace kavrel {

/// What the command line can ask of any run of the game.
struct GameOptions {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Zero to fit the display.
    int width = 0;
    int height = 0;
    std::filesystem::path sdkFile;
    /// The whole log on the terminal, rather than its warnings and errors alone.
    bool verbose = false;
    /// With this, the Java side is a real virtual machine instead of the desktop's stand-ins.
    std::string javaClassPath;
    WorldSettings world;
};

/// Every type of the program.
const TypeRegistry& GameTypes();

/// A world with the game's types and the desktop's services, ready for `Launch`.
std::unique_ptr<World> CreateGameWorld(const GameOptions& options, const TypeRegistry& types = GameTypes());

}  // namespace kavrel
