#include <bit>

#include <fmt/ranges.h>

#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/gui/Gui.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Marksman.h"

namespace kavrel {
namespace {

using Printed = std::optional<Json>;

constexpr float kLongestLevel = 180;
constexpr float kLongestWayToLobby = 90;
constexpr int kTriesToWin = 3;
constexpr float kSecondsBetweenTaps = 0.35f;
/// Looks in a row at which nothing asked for an answer.
constexpr int kLooksAtRest = 3;
/// Looks after an answer before the launch is tried again.
constexpr int kLooksToSettle = 4;
/// The buttons that lead on without taking an offer, the most modest first.
constexpr std::string_view kWaysOn[] = {"NoThanks", "Cancel", "Close", "Continue", "Retry", "Play"};
/// Taken only when it is the one button that a touch can reach.
constexpr std::string_view kOnlyWayOn = "Claim";
/// What closes a debug panel that random taps opened, and that would take every touch after them: the
/// tuning panel's and the console's cross, the hidden menu's X.
constexpr std::string_view kDebugCloses[] = {"✖", "X"};

NEGameState State() {
    return SingletonHelper::IsSingletonSet<NGameManager>() ? GameState() : NEGameState::LOADING;
}

Vector2 FreeSpace() { return Screen::Size() * Vector2(0.5f, 0.55f); }

bool CloseDebugPanel(Driver& driver) {
    for (const std::string_view name : kDebugCloses) {
        if (const std::optional<Vector2> close = Gui::Locate(name)) {
            TapAt(driver, *close);
            return true;
        }
    }
    return false;
}

/// Answers whatever is asking for it, as one who wants nothing would. False when nothing is.
bool Decline(Driver& driver) {
    if (CloseDebugPanel(driver)) return true;
    const auto controls = Ui::ReachableControls();
    for (const std::string_view name : kWaysOn) {
        const auto found =
            std::ranges::find(controls, name, [](Ref<Control> control) { return control->Name(); });
        if (found == controls.end()) continue;
        TapAt(driver, Ui::MiddleOf(**found));
        return true;
    }
    // A gift that cannot be refused, such as the new player's red packet, is a window with one button.
    if (controls.size() == 1 && controls.front()->Name() == kOnlyWayOn) {
        TapAt(driver, Ui::MiddleOf(*controls.front()));
        return true;
    }
    const bool waitsForATap = Time::Scale() == 0 || State() == NEGameState::GAMEOVER;
    if (waitsForATap) TapAt(driver, FreeSpace());
    return waitsForATap;
}

/// Calls `act` a few times a second until it gives true.
void Persist(Driver& driver, std::string_view goal, const std::function<bool()>& act) {
    for (int tries = ToInt(kLongestWayToLobby / kSecondsBetweenTaps); !act(); --tries) {
        if (tries == 0) throw CommandFailure(fmt::format("{}: {}", goal, Status(driver).Dump()));
        driver.Wait(kSecondsBetweenTaps);
    }
}

Printed ReachLobby(Driver& driver, Arguments&) {
    World::Current().SetPaused(false);
    int quietLooks = 0;
    Persist(driver, "the lobby never came to rest", [&] {
        const bool quiet = !Decline(driver) && State() == NEGameState::LOBBY && !Ui::IsOverUi(FreeSpace());
        quietLooks = quiet ? quietLooks + 1 : 0;
        return quietLooks == kLooksAtRest;
    });
    return {};
}

void Launch(Driver& driver) {
    int settling = 0;
    Persist(driver, "the level never started", [&] {
        if (State() == NEGameState::INGAME) return true;
        // A declined popup may go on to launch by itself, and a tap meanwhile would open it again. Free
        // space under a popup is covered.
        if (Decline(driver)) {
            settling = kLooksToSettle;
        } else if (settling > 0) {
            --settling;
        } else if (State() == NEGameState::LOBBY && !Ui::IsOverUi(FreeSpace())) {
            TapAt(driver, FreeSpace());
        }
        return State() == NEGameState::INGAME;
    });
}

/// Launches, and plays until the level ends or `seconds` have passed.
/// Without a skill, it never aims or fires on purpose.
void Play(Driver& driver, const Skill* skill, float seconds) {
    Launch(driver);
    const size_t seenBefore = driver.pawnWatch.Reports.size();
    Marksman marksman(skill ? *skill : Skill::kAim, driver.random);
    for (const double end = Time::RealNow() + seconds;
         State() == NEGameState::INGAME && Time::RealNow() < end;) {
        if (Time::Scale() == 0) {
            marksman.LetGo();
            driver.Wait(kSecondsBetweenTaps);
            Decline(driver);
        } else if (skill) {
            marksman.Play();
        }
        driver.RunFrame();
        driver.pawnWatch.Look();
    }
    marksman.LetGo();
    const std::span reports = std::span(driver.pawnWatch.Reports).subspan(seenBefore);
    if (!reports.empty())
        throw CommandFailure(fmt::format("a pawn went wrong: {}", fmt::join(reports, "; ")));
}

/// With a number of seconds, it stops then instead of failing, and leaves the level running.
Printed Autoplay(Driver& driver, Arguments& arguments) {
    const std::string_view style = arguments.Word();
    if (style != "aim" && style != "novice" && style != "idle")
        throw CommandFailure("expected aim, novice or idle");
    const Skill* skill = style == "aim" ? &Skill::kAim : style == "novice" ? &Skill::kNovice : nullptr;
    const bool limited = !arguments.IsEmpty();
    Play(driver, skill, limited ? arguments.Number() : kLongestLevel);
    if (State() == NEGameState::INGAME && !limited)
        throw CommandFailure("the level did not end: " + Status(driver).Dump());
    return {};
}

/// Plays as `autoplay aim` until the level is won, going back to the lobby after each defeat, as a player
/// would try again.
Printed Win(Driver& driver, Arguments& arguments) {
    const int tries = arguments.IsEmpty() ? kTriesToWin : ToInt(arguments.Number());
    for (int attempt = 1;; ++attempt) {
        Play(driver, &Skill::kAim, kLongestLevel);
        if (State() == NEGameState::VICTORY) return {};
        if (State() != NEGameState::GAMEOVER || attempt >= tries)
            throw CommandFailure(fmt::format("not won in {} tries: {}", attempt, Status(driver).Dump()));
        Log::Info("Lost on try {}; trying again", attempt);
        Arguments none("");
        ReachLobby(driver, none);
    }
}

/// FNV-1a, a word at a time.
std::string HashOf(const CrowdManager& crowd) {
    uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](auto word) { hash = (hash ^ std::bit_cast<uint32_t>(word)) * 0x100000001B3; };
    add(crowd.EscapedSurvivor);
    add(crowd.KilledZombie);
    for (const Team team : {Team::SURVIVOR, Team::ZOMBIE, Team::STUCK_SURVIVOR}) {
        add(crowd.GetPawnCountInTeam(team));
        for (const Ref<Pawn> pawn : crowd.GetPawnsInTeam(team)) {
            for (int axis = 0; axis < 3; ++axis) add(pawn->Owner().Position()[axis]);
        }
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace

void AddGameplayCommands(Driver::Commands& commands) {
    commands["lobby"] = ReachLobby;
    commands["autoplay"] = Autoplay;
    commands["win"] = Win;
}

void AddPawnWatchStatus(const PawnWatch& watch, Json& status) {
    status["stuck"] = watch.StuckCount;
    status["fallen"] = watch.FallenCount;
}

void AddGameplayStatus(Json& status) {
    const Ref<CrowdManager> crowd = SingletonHelper::Get<CrowdManager>();
    status["survivors"] = crowd ? crowd->GetPawnCountInTeam(Team::SURVIVOR) : 0;
    status["zombies"] = crowd ? crowd->GetPawnCountInTeam(Team::ZOMBIE) : 0;
    status["escaped"] = crowd ? crowd->EscapedSurvivor : 0;
    status["killed"] = crowd ? crowd->KilledZombie : 0;
    status["hash"] = crowd ? HashOf(*crowd) : "";
}

}  // namespace kavrel
