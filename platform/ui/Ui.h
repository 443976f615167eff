#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Object.h"

namespace kavrel {

class Control;

/// Questions about all the canvases on the screen together.
class Ui {
public:
    /// Whether a control, a blocking graphic or a debug panel is under that finger. The answer is the same
    /// all through a frame, whatever the touch itself has shown or hidden.
    static bool IsOverUi(int fingerId);
    static bool IsOverUi(Vector2 screenPoint);

    /// The control that a tap there would click, or none.
    static Ref<Control> ControlAt(Vector2 screenPoint);
    /// The controls that a tap on their middle would click, from the bottom layer up.
    static std::vector<Ref<Control>> ReachableControls();
    static Vector2 MiddleOf(const Control& control);

    /// Brings the layouts up to date now, rather than by the end of the frame.
    static void ForceUpdate();
};

}  // namespace kavrel
