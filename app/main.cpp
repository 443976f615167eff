/*
 * Runs the game from start to exit code: options are parsed first, then the window, the world and
 * the sound card are set up, and Play runs the game.
 */
#include "app/CommandLine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/input/Window.h"
#include "platform/phone/Device.h"

int main(int argc, char** argv) {
    using namespace kavrel;

    GameOptions options;
    // The clock makes the seed differ between runs.
    options.world.seed = static_cast<uint64_t>((DateTime::FromSystemClock() - DateTime()).milliseconds);
    options.world.debugBuild = KAVREL_DEBUG_BUILD;
    CLI::App commandLine("Kavrel: keep the horde off the survivors until they reach the helicopter.",
                         "kavrel");
    AddGameOptions(commandLine, options);
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    if (!options.verbose) Log::SetTerminalSeverity(Severity::Warning);

    try {
        // Declared before the world, so the window is destroyed after it.
        Window window("Kavrel", options.width, options.height);
        const auto world = CreateGameWorld(options);
        Device::UseHost();
        Audio::OpenSoundCard();
        window.Play(*world);
        return 0;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return 1;
    }
}
