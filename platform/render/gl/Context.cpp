/*
 * Owns the window, the GL context and the target that stands for the screen. The context comes
 * either from CreateInWindow directly or from Ensure, which makes a hidden window on SDL's
 * offscreen driver when there is none yet. Frames are drawn into the screen target, and ShowScreen
 * copies that to the window.
 */
#include "platform/render/gl/Context.h"

#include <memory>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/gl/Objects.h"

namespace kavrel::gl {
namespace {

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
std::unique_ptr<Target> g_screen;

[[noreturn]] void FailWithoutGl() {
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

}  // namespace

void Context::Ensure() {
    if (Exists()) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Hints count only if set before the video system starts. The override priority beats a driver
    // chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutGl();
    CreateInWindow("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool Context::Exists() { return g_context != nullptr; }

SDL_Window* Context::CreateInWindow(const char* title, int width, int height, uint32_t windowFlags) {
    // SDL reads these attributes when it makes the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    g_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                windowFlags | SDL_WINDOW_OPENGL);
    g_context = g_window ? SDL_GL_CreateContext(g_window) : nullptr;
    if (!g_context) FailWithoutGl();
    // Rows of pixels are packed without gaps. With GL's default of 4, a one-byte texture 5 wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    return g_window;
}

Target& Context::ScreenTarget() {
    if (!g_screen || g_screen->Width() != Screen::Width() || g_screen->Height() != Screen::Height()) {
        // A change of size replaces the target, so a reference from an earlier call must not be
        // kept across frames.
        g_screen = std::make_unique<Target>(Screen::Width(), Screen::Height());
    }
    return *g_screen;
}

void Context::ShowScreen(int width, int height) {
    if (g_screen) g_screen->CopyToWindow(width, height);
}

void Context::Destroy() {
    // The target goes first, while the context still exists to free its GL objects. Clearing
    // g_context then makes later destructors skip their GL calls.
    g_screen.reset();
    SDL_GL_DeleteContext(std::exchange(g_context, nullptr));
    SDL_DestroyWindow(std::exchange(g_window, nullptr));
}

void Context::Finish() {
    if (Exists()) glFinish();
}

void Context::ReportErrors() {
    // The limit of ten holds for the whole run, not for each call.
    static int reportsLeft = 10;
    while (Exists() && reportsLeft > 0) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        Log::Warning("GL error {:#x}", error);
        --reportsLeft;
    }
}

}  // namespace kavrel::gl
