/*
 * Turns script commands into touches and keys for InputFeed, and into screenshots. Input is fed
 * first and a frame run after it, so the game has seen it before the handler returns.
 */
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Rendering.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

using Printed = std::optional<Json>;

Vector2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Number();
    return {x, arguments.Number()};
}

Printed PutFinger(Driver& driver, Arguments& arguments) {
    InputFeed::Put(ReadPoint(arguments));
    driver.RunFrame();
    return {};
}

Printed LiftFinger(Driver& driver, Arguments&) {
    InputFeed::Release();
    driver.RunFrame();
    return {};
}

Printed Tap(Driver& driver, Arguments& arguments) {
    // Reads ahead on a copy, so that `arguments` keeps its words for the reading chosen below:
    // "120 300" is a point, "Close" a name, and a lone "3" a name too.
    Arguments ahead = arguments;
    const bool byName = !ParseNumber<float>(ahead.Word()) || ahead.IsEmpty();
    TapAt(driver, byName ? LocateButton(arguments.Rest()) : ReadPoint(arguments));
    return {};
}

Printed PressBack(Driver& driver, Arguments&) {
    InputFeed::TapKey(Key::Back);
    driver.RunFrame();
    return {};
}

Printed Shoot(Driver&, Arguments& arguments) {
    World::Get<Rendering>().Screenshot().SavePng(arguments.Rest());
    return {};
}

}  // namespace

void TapAt(Driver& driver, Vector2 point) {
    // Both are fed before any frame; the loop then runs at least one and stops when nothing waits.
    InputFeed::Press(point);
    InputFeed::Release();
    do {
        driver.RunFrame();
    } while (InputFeed::IsWaiting());
}

void AddScreenCommands(Driver::Commands& commands) {
    commands["touch"] = PutFinger;
    commands["release"] = LiftFinger;
    commands["tap"] = Tap;
    commands["back"] = PressBack;
    commands["shot"] = Shoot;
}

}  // namespace kavrel
