/*
 * Finds buttons by name for the script commands and types into debug fields. LocateButton gives
 * the point that a tap by name presses, so it takes just what can be reached and throws when
 * nothing fits.
 */
#include <fmt/format.h>

#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/gui/Gui.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

/// "Close", or with any of the objects above it: "Settings/Close".
bool IsCalled(const Control& control, std::string_view path) {
    std::vector<std::string_view> names = Split(path, '/');
    if (control.Name() != names.back()) return false;
    // Starts at the control's own object and climbs. A match uses up the last name left and other
    // objects are passed over, so "Settings/Close" also fits Settings/Footer/Close.
    for (Ref<SceneObject> object = control.Owner(); object && !names.empty(); object = object->Parent()) {
        if (object->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

std::optional<Json> ListButtons(Driver&, Arguments&) {
    Json::Array names;
    for (const Ref<Control> control : Ui::ReachableControls()) names.emplace_back(control->Name());
    return names;
}

/// Replaces the text of the debug field that has the keyboard.
std::optional<Json> TypeOver(Driver& driver, Arguments& arguments) {
    // Control+A gets a frame of its own, and Control is released before the text, which then
    // replaces the selection.
    InputFeed::SetKey(Key::Control, true);
    InputFeed::TapKey(Key::A);
    driver.RunFrame();
    InputFeed::SetKey(Key::Control, false);
    InputFeed::Type(arguments.Rest());
    driver.RunFrame();
    return {};
}

}  // namespace

Vector2 LocateButton(std::string_view name) {
    if (const std::optional<Vector2> debugControl = Gui::Locate(name)) return *debugControl;
    for (const Ref<Control> control : Ui::ReachableControls()) {
        if (IsCalled(*control, name)) return Ui::MiddleOf(*control);
    }
    // Looks again, inactive ones included, just to choose the message.
    const bool exists = std::ranges::any_of(World::FindAll<Control>(Inactive::Include),
                                            [&](Ref<Control> control) { return IsCalled(*control, name); });
    throw CommandFailure(exists ? fmt::format("the button {} is hidden, covered or switched off", name)
                                : fmt::format("there is no button {}", name));
}

void AddUiCommands(Driver::Commands& commands) {
    commands["buttons"] = ListButtons;
    commands["type"] = TypeOver;
}

}  // namespace kavrel
