/*
 * Runs a script of driver commands against the game. Options and the script path are parsed first,
 * then RunScript builds the Driver and feeds it one line at a time, printing what a command
 * answers to standard output. The first exception ends the run with exit code 1 and a message on
 * standard error; a script that reaches its end goes through Finish and gives 0.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

constexpr const char* kCommandList =
    "Commands: wait, until, touch, release, tap, buttons, type, back, pause, resume, restart, clock, lobby,\n"
    "  autoplay aim|novice|idle [SECONDS], win [TRIES], monkey, get, set, expect, status, calls, tuned, "
    "shot.";

int RunScript(std::istream& script, const DriverOptions& options) {
    // Says where the run is for the message in the catch, so it is declared outside the try.
    std::string place = "at the start";
    try {
        Driver driver(options);
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            place = "line " + std::to_string(++number) + ": " + line;
            // std::endl flushes, so whoever reads the output has the answer before the next
            // command starts.
            if (const auto printed = driver.Run(line)) std::cout << printed->Dump() << std::endl;
        }
        place = "at the quit";
        driver.Finish();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "kavrel-drive: " << place << ": " << failure.what() << '\n';
        return 1;
    }
}

void AddDriverOptions(CLI::App& commandLine, DriverOptions& options) {
    AddGameOptions(commandLine, options.game);
    commandLine.add_option("--seed", options.game.world.seed, "The seed of every random choice");
    commandLine.add_option("--level", options.level, "Sets the saved level number, from 1")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--quality", options.quality, "Presets the device verdict")
        ->check(CLI::IsMember({"high", "low"}));
    commandLine.add_flag("--debug", options.game.world.debugBuild, "Behaves as a debug build");
    commandLine.add_option("--remote", options.remoteFile, "A JSON object of remote variables")
        ->check(CLI::ExistingFile);
    commandLine.add_flag("--allow-errors", options.allowErrors, "Goes on when the game logs an error");
    commandLine.add_option("--scene", options.scene, "Starts in this scene instead of the first");
    // One folder for each use of the option; more folders need it repeated.
    commandLine
        .add_option("--assets", options.game.world.assetFolders, "A folder searched before the game's assets")
        ->allow_extra_args(false);
}

}  // namespace
}  // namespace kavrel

int main(int argc, char** argv) {
    kavrel::DriverOptions options;
    std::string scriptPath;
    CLI::App commandLine("Plays Kavrel from a script, with no display. See docs/driver.md.", "kavrel-drive");
    commandLine.footer(kavrel::kCommandList);
    kavrel::AddDriverOptions(commandLine, options);
    commandLine.add_option("SCRIPT", scriptPath, "One command per line; - is standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    if (const auto exitCode = kavrel::ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    // For "-" this stream goes unread and std::cin is used.
    std::ifstream file(scriptPath);
    return kavrel::RunScript(scriptPath == "-" ? std::cin : file, options);
}
