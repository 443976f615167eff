/*
 * Runs script lines against a game world, with a table of commands filled at construction. A line
 * loses its comment, its first word picks the command, and the command takes the rest word by word
 * through Arguments. Failures travel as CommandFailure exceptions. Commands move the game on
 * through RunFrame, directly or by waiting, and errors logged since construction fail them too.
 */
#include "tools/driver/Driver.h"

#include "meta/startup/CheckDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/scene/Time.h"

namespace kavrel {
namespace {

/// A comment starts at a "#" that is outside quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && !quoted) return line.substr(0, i);
        if (line[i] == '"') quoted = !quoted;
        // Skips the character after a backslash, so \" does not end a quote and \# does not start
        // a comment.
        if (line[i] == '\\') ++i;
    }
    return line;
}

}  // namespace

bool Arguments::IsEmpty() const { return Trim(m_rest).empty(); }

// Rest empties the view, then what follows the word is put back: "until LOBBY 5" gives "until" and
// leaves " LOBBY 5".
std::string_view Arguments::Word() {
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    m_rest = rest.substr(word.size());
    return word;
}

float Arguments::Number() {
    const std::string_view word = Word();
    const auto number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) throw CommandFailure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

std::string_view Arguments::Rest() {
    if (IsEmpty()) throw CommandFailure("an argument is missing");
    return Trim(std::exchange(m_rest, {}));
}

// `random` is declared before m_options, so the seed is read before the options are moved from.
Driver::Driver(DriverOptions options)
    : random(options.game.world.seed ^ 0xD21FE2),
      m_options(std::move(options)),
      m_earlierErrors(Log::ErrorCount()) {
    AddCoreCommands(m_commands);
    AddFrameworkCommands(m_commands);
    AddGameplayCommands(m_commands);
    AddMonkeyCommand(m_commands);
    AddScreenCommands(m_commands);
    AddTuningCommands(m_commands);
    AddUiCommands(m_commands);

    GameOptions& game = m_options.game;
    if (game.dataFolder.empty()) game.dataFolder = m_scratch.Path();
    if (!game.world.calendarStart) game.world.calendarStart = DateTime(2030, 1, 15, 10);
    Launch();
}

void Driver::Launch() {
    // The world must exist before the save is changed, and all the settings must be in place
    // before the scene starts.
    m_world = CreateGameWorld(m_options.game);
    if (InProcessJava* java = Java::StandIns()) java->StartRecording();
    if (!m_options.remoteFile.empty()) ProvideRemoteVariables(m_options.remoteFile);
    if (m_options.level) SetSavedLevel(*m_options.level);
    if (!m_options.quality.empty()) CheckDevice::StoreVerdict(m_options.quality == "low");
    m_world->Launch(m_options.scene);
}

std::optional<Json> Driver::Run(std::string_view line) {
    Arguments arguments(WithoutComment(line));
    if (arguments.IsEmpty()) return {};
    const auto command = m_commands.find(arguments.Word());
    if (command == m_commands.end()) throw CommandFailure("there is no such command");

    std::optional<Json> printed = command->second(*this, arguments);
    // Checked only after the command ran, so its effects remain when leftover words fail it.
    if (!arguments.IsEmpty()) throw CommandFailure("there are too many arguments");
    CheckErrors();
    return printed;
}

void Driver::Restart() {
    Finish();
    m_options.game.world.calendarStart = Calendar::Now();
    // Otherwise Launch would write the starting level over the progress just saved.
    m_options.level.reset();
    // Destroys the old world before Launch creates the next; assignment alone would let the two
    // overlap.
    m_world.reset();
    Launch();
}

void Driver::Finish() {
    m_world->Quit();
    CheckErrors();
}

void Driver::RunFrame() {
    if (Application::IsQuitRequested()) return m_world->Quit();
    // As on a phone, a paused game runs no frames.
    if (!m_world->IsPaused()) m_world->RunFrame(kFrameSeconds);
    CheckErrors();
}

void Driver::Wait(float seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Driver::WaitUntil(float seconds, const std::function<bool()>& condition) {
    // The 0.01 absorbs rounding: 0.35 s is 21 frames even if the division gives slightly more. The
    // condition is tested before the first frame and after the last, so zero seconds still tests
    // it once.
    for (int frames = CeilToInt(seconds / kFrameSeconds - 0.01f); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

int Driver::ErrorCount() const { return Log::ErrorCount() - m_earlierErrors; }

void Driver::CheckErrors() const {
    if (ErrorCount() > 0 && !m_options.allowErrors) throw CommandFailure("the game logged an error");
}

}  // namespace kavrel
