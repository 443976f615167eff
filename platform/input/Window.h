#pragma once

#include <memory>
#include <string>

namespace kavrel {

class World;

/// The game's window with its GL context. It feeds Input and describes the Screen. Make it before anything is
/// drawn, and let it outlive whatever draws.
class Window {
public:
    /// A size of zero picks a portrait one that suits the display. Throws when there is no display or no GL.
    explicit Window(const std::string& title, int width = 0, int height = 0);
    ~Window();

    /// Launches the world and runs its frames until the window is closed, the process is asked to end or the
    /// game quits; then quits the world. Losing the focus pauses it, and no frames run until the focus is
    /// back.
    void Play(World& world, std::string_view firstScene = {});

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace kavrel
