/*
 * Turns the command line into GameOptions. AddGameOptions binds each option to a field, and
 * ParseCommandLine then fills those fields or yields an exit code. The bindings refer to the
 * caller's options, which must therefore outlive the parse.
 */
#include "app/CommandLine.h"

#include "platform/base/Text.h"

namespace kavrel {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

// For "540x960" the parts give 540 and 960. A part that is no number becomes 0 and fails the lower
// limit, while a lone "540" would serve as both sides, hence the count of parts.
void ReadSize(const std::string& text, GameOptions& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseNumber<int>(sides.front()).value_or(0);
    options.height = ParseNumber<int>(sides.back()).value_or(0);
    const auto [smaller, larger] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || smaller < kSmallestSide || larger > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960");
    }
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, GameOptions& options) {
    commandLine.set_version_flag("--version", "Kavrel " KAVREL_VERSION);
    commandLine.add_option("--data", options.dataFolder, "The folder for saved games")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); },
            "The screen's size in pixels")
        ->type_name("WxH");
    commandLine.add_option("--sdk", options.sdkFile, "A JSON file of answers for the stand-in ad SDK")
        ->check(CLI::ExistingFile);
    commandLine.add_flag("--verbose", options.verbose,
                         "The whole log on the terminal, not only its warnings and errors");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for help and version too, and exit prints their text.
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace kavrel
