#pragma once

#include <cstdint>

struct SDL_Window;

namespace kavrel::gl {

class Target;

/// The one OpenGL ES 3.0 context. Without a window it is made off screen by the first GL object that needs
/// it, so a run that draws nothing never loads a driver.
class Context {
public:
    /// Throws std::runtime_error when there is no GL.
    static void Ensure();
    static bool Exists();

    /// What a frame is drawn into, of the Screen's size. A window shows it; a screenshot reads it.
    static Target& ScreenTarget();

    /// For Window.
    static SDL_Window* CreateInWindow(const char* title, int width, int height, uint32_t windowFlags);
    static void ShowScreen(int width, int height);
    static void Destroy();

    /// Waits until all that was asked for has been drawn.
    static void Finish();
    /// Logs the errors that GL has recorded since the last call as warnings, the first few only.
    static void ReportErrors();
};

}  // namespace kavrel::gl
