#pragma once

#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

class ApplicationHelper {
public:
    /// Lets objects skip work that is pointless while the program shuts down.
    static inline WorldLocal<bool> IsQuitting{false};

    static void RunOnStart() {
        IsQuitting = false;
        Application::OnQuitting().Add(&Quit);
    }
    static void Quit() { IsQuitting = true; }
};

}  // namespace kavrel::inline NarvLib
