#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {

/// A world that is played by touches.
class TouchTest : public WorldTest {
protected:
    /// Clear of every button in the middle of the screen.
    static constexpr Vector2 kFreeSpace{270, 560};

    void Tap(Vector2 point) {
        InputFeed::Press(point);
        RunFrames(2);
        InputFeed::Release();
        RunFrames(2);
    }
    /// Throws when no such button is within reach.
    void Tap(std::string_view button) { Tap(LocateButton(button)); }
    void Drag(Vector2 from, Vector2 by) {
        for (int step = 0; step <= 6; ++step) {
            InputFeed::Put(from + by * (step / 6.0f));
            RunFrames();
        }
        InputFeed::Release();
        RunFrames(2);
    }
    static bool CanTap(std::string_view button) {
        return std::ranges::any_of(Ui::ReachableControls(),
                                   [&](Ref<Control> control) { return control->Name() == button; });
    }

    /// The first in the world, or the first on an object of that name.
    template <class T>
    static T& The(std::string_view name = {}) {
        for (const Ref<T> component : World::FindAll<T>(Inactive::Include)) {
            if (name.empty() || component->Name() == name) return *component;
        }
        throw std::out_of_range("there is no such component");
    }
};

}  // namespace kavrel
