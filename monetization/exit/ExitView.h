#pragma once

namespace kavrel {

/// The popup that asks whether to leave the game.
class ExitView {
public:
    static inline bool IsShowing = false;
};

}  // namespace kavrel
