#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kavrel {

/// The game's window with its GL context. It feeds Input and describes the Screen. Make it before anything is
/// drawn, and let it outlive whatever draws.
class Window {
public:
    struct Loop {
        /// Runs and draws one frame, given the real seconds since the last. Returning false ends the loop.
        std::function<bool(float seconds)> frame;
        /// The window lost the focus or was minimised (true), or is back (false). No frames run in between.
        std::function<void(bool paused)> pause;
    };

    /// A size of zero picks a portrait one that suits the display. Throws when there is no display or no GL.
    explicit Window(const std::string& title, int width = 0, int height = 0);
    ~Window();

    /// Returns when the window is closed, the process is asked to end, or a frame says so.
    void Run(const Loop& loop);

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace kavrel
