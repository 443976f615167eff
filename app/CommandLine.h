#pragma once

#include <optional>

#include <CLI/CLI.hpp>

#include "app/Game.h"

namespace kavrel {

void AddGameOptions(CLI::App& commandLine, GameOptions& options);

/// The exit code when the program should stop here: 0 after the help or the version, 2 for bad usage.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace kavrel
