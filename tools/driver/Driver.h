#pragma once

#include <functional>
#include <map>

#include "app/Game.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/driver/PawnWatch.h"

namespace kavrel {

struct DriverOptions {
    GameOptions game{.width = 540, .height = 960};
    /// Instead of the first of the list.
    std::string scene;
    /// From 1.
    std::optional<int> level;
    /// "high", "low", or empty to let the device benchmark decide.
    std::string quality;
    std::filesystem::path remoteFile;
    bool allowErrors = false;
};

/// A command that could not do what it was asked.
class CommandFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words that follow a command's name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_rest(text) {}

    bool IsEmpty() const;
    std::string_view Word();
    float Number();
    /// All that is left of the line.
    std::string_view Rest();

private:
    std::string_view m_rest;
};

/// Runs the real game without a display or a sound card, one script command at a time.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// Gives what the command prints, if anything.
    using Command = std::function<std::optional<Json>(Driver&, Arguments&)>;
    using Commands = std::map<std::string_view, Command>;

    explicit Driver(DriverOptions options);

    /// Throws when the command fails, or the game logs an error meanwhile.
    std::optional<Json> Run(std::string_view line);
    /// A normal quit.
    void Finish();
    /// Quits, and starts again on the same user folder, with the calendar where it was.
    void Restart();

    void RunFrame();
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);

    const DriverOptions& Options() const { return m_options; }
    int ErrorCount() const;
    /// For the driver's own choices, which must not disturb the game's random numbers.
    RandomSource random;
    /// Looks for stuck and fallen pawns while `autoplay` plays.
    PawnWatch pawnWatch;

private:
    void Launch();
    void CheckErrors() const;

    DriverOptions m_options;
    TemporaryFolder m_scratch;
    int m_earlierErrors;
    Commands m_commands;
    std::unique_ptr<World> m_world;
};

/// Touches and lifts, running frames until the game has seen both.
void TapAt(Driver& driver, Vector2 point);

/// What `status` prints.
Json Status(const Driver& driver);

// Each topic's commands, from the file of that name.
void AddCoreCommands(Driver::Commands& commands);
void AddFrameworkCommands(Driver::Commands& commands);
void AddGameplayCommands(Driver::Commands& commands);

/// The state, the level and the money. Before the main scene, the last two are null.
void AddFrameworkStatus(Json& status);
/// The crowd's counters and its hash.
void AddGameplayStatus(Json& status);
/// How many pawns the watch found stuck, and how many fallen through a floor or a wall.
void AddPawnWatchStatus(const PawnWatch& watch, Json& status);
/// Changes the save file before the launch, so that everything wakes to that level.
void SetSavedLevel(int number);
void AddMonkeyCommand(Driver::Commands& commands);
void AddScreenCommands(Driver::Commands& commands);
void AddTuningCommands(Driver::Commands& commands);
void AddUiCommands(Driver::Commands& commands);

/// The middle of the button of that name. Fails the command unless a tap there would click it.
Vector2 LocateButton(std::string_view name);
/// Before the launch: the file's JSON object stands for the publisher's remote variables.
void ProvideRemoteVariables(const std::filesystem::path& file);

}  // namespace kavrel
