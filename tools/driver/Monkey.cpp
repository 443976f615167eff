/*
 * Plays at random for a given time, pressing, tapping, dragging, going back or leaving the game
 * for a while. Each choice draws from the driver's random source, so the order of the draws shapes
 * the run.
 */
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "tools/driver/Driver.h"

namespace kavrel {

namespace {

/// The game's own exit button, and the platform's.
bool ConfirmsExit(Vector2 point) {
    const Ref<Control> control = Ui::ControlAt(point);
    return control && (control->Name() == "Quit" || control->Name() == "Exit");
}

Vector2 AnyPoint(Driver& driver) {
    // Braces evaluate from left to right, which fixes that x is drawn before y.
    return Screen::Size() * Vector2{driver.random.Value(), driver.random.Value()};
}

void Tap(Driver& driver, Vector2 point) {
    // Skips points that would quit the game and cut the run short.
    if (!ConfirmsExit(point)) TapAt(driver, point);
}

void PressAnyButton(Driver& driver) {
    const std::vector<Ref<Control>> controls = Ui::ReachableControls();
    if (controls.empty()) return;
    Tap(driver, Ui::MiddleOf(*controls[driver.random.Range(0, static_cast<int>(controls.size()))]));
}

void Drag(Driver& driver) {
    const Vector2 from = AnyPoint(driver);
    const Vector2 to = AnyPoint(driver);
    // Tested after both points are drawn, and only where the finger lands.
    if (ConfirmsExit(from)) return;
    // Includes the last step, so the finger reaches `to`: 4 frames give 0, 0.25, 0.5, 0.75 and 1.
    for (int frames = driver.random.Range(4, 60), frame = 0; frame <= frames; ++frame) {
        InputFeed::Put(Lerp(from, to, static_cast<float>(frame) / frames));
        driver.RunFrame();
    }
    InputFeed::Release();
}

void LeaveForAWhile(Driver& driver) {
    World::Current().SetPaused(true);
    // The clock jumps while the game is paused, so on return it finds the time gone.
    Calendar::Advance(TimeSpan::FromMinutes(driver.random.Range(0, 90)));
    World::Current().SetPaused(false);
}

void Act(Driver& driver) {
    // Out of 100: 50 presses, 22 taps, 23 drags, 3 Back keys and 2 absences.
    const int roll = driver.random.Range(0, 100);
    if (roll < 50) return PressAnyButton(driver);
    if (roll < 72) return Tap(driver, AnyPoint(driver));
    if (roll < 95) return Drag(driver);
    if (roll < 98) return InputFeed::TapKey(Key::Back);
    LeaveForAWhile(driver);
}

}  // namespace

void AddMonkeyCommand(Driver::Commands& commands) {
    commands["monkey"] = [](Driver& driver, Arguments& arguments) -> std::optional<Json> {
        World::Current().SetPaused(false);
        // The limit is read once, and tested only between actions, so the last may run past it.
        for (const double end = Time::RealNow() + arguments.Number(); Time::RealNow() < end;) {
            Act(driver);
            driver.Wait(driver.random.Range(0.05f, 0.5f));
        }
        return {};
    };
}

}  // namespace kavrel
