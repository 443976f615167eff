/*
 * Puts a game world into an SDL window and drives it frame by frame on the calling thread. The
 * constructor opens the display before it sizes and creates the window; Play then describes the
 * screen, launches the world and loops over events, a world frame and a buffer swap. Native turns
 * SDL events into InputFeed calls, with positions in screen pixels and y growing upwards. While
 * its paused flag is set, events are still handled but no world frame runs.
 */
#include "platform/input/Window.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/render/gl/Context.h"
#include "platform/scene/Time.h"

namespace kavrel {
namespace {

using Clock = std::chrono::steady_clock;

/// A desktop window stands for a phone of about this height, whatever its pixels.
constexpr float kPhoneInches = 6;

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_d: return Key::D;
        case SDLK_m: return Key::M;
        case SDLK_t: return Key::T;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        case SDLK_z: return Key::Z;
        default: return std::nullopt;
    }
}

void OpenDisplay() {
    // Hints are set before video starts, so that they hold from the first event. The first keeps
    // SDL from reporting a touch as a mouse click too, which would count one finger twice; the
    // second delivers the click that gives the window its focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // With no display SDL falls back to a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so a run that shows nothing stays possible.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display to open a window on.");
    }
}

// Nine tenths of the usable height, rounded down to a multiple of 16 so that a 9:16 width comes
// out whole: 1040 gives 936, then 928, and a width of 522.
int PortraitHeight() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 960;
    return Clamp(desktop.h * 9 / 10, 480, 1280) / 16 * 16;
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    bool open = true;
    bool paused = false;
    std::optional<bool> verticalSync;
    std::vector<std::optional<SDL_FingerID>> fingers;  ///< By our finger id.

    void DescribeScreen() const {
        Screen::Shape shape;
        SDL_GL_GetDrawableSize(window, &shape.width, &shape.height);
        shape.width = std::max(shape.width, 1);
        shape.height = std::max(shape.height, 1);
        // A height of 960 gives 160 dpi and 1920 gives 320, so the dpi follows the window's size.
        shape.dpi = static_cast<float>(shape.height) / kPhoneInches;
        Screen::SetShape(shape);
    }

    /// The mouse moves in window points, which on a dense display are larger than pixels.
    Vector2 ToPixels(int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        // SDL counts y from the top, the game from the bottom. In a window of 540 by 960 points
        // drawn at 1080 by 1920 pixels, the point (100, 0) becomes (200, 1918).
        return Vector2(x, points.y - 1 - y) * Screen::Size() / Vector2(glm::max(points, 1));
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        // SDL's finger ids can be any number, so a new finger takes the lowest free slot as its id
        // and keeps it until it lifts. With 0 and 1 taken, lifting the first and touching again
        // gives 0 once more.
        auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
        if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        const int id = static_cast<int>(slot - fingers.begin());
        const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::Size();
        *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);

        // A lifting finger moves first, so that its release happens where it left the surface.
        event.type == SDL_FINGERDOWN ? InputFeed::Press(position, id) : InputFeed::Move(position, id);
        if (event.type == SDL_FINGERUP) InputFeed::Release(id);
    }

    void OnButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        event.state == SDL_PRESSED ? InputFeed::Press(ToPixels(event.x, event.y)) : InputFeed::Release();
    }

    static void OnKey(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = ToKey(event.keysym.sym);
        if (key && !event.repeat) InputFeed::SetKey(*key, event.state == SDL_PRESSED);
    }

    void SetPaused(bool pause) {
        if (paused == pause) return;
        paused = pause;
        // Keys and buttons let go while the focus is elsewhere may not be reported here, and would
        // seem held.
        if (paused) InputFeed::ReleaseAll();
        World::Current().SetPaused(paused);
    }

    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return DescribeScreen();
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
            case SDL_WINDOWEVENT_EXPOSED:
                if (paused) Present();
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: open = false; return;
            case SDL_WINDOWEVENT: return OnWindow(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
            case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
            case SDL_MOUSEBUTTONDOWN:
                // With no window manager a click is all that says the player is back.
                SetPaused(false);
                [[fallthrough]];
            case SDL_MOUSEBUTTONUP: return OnButton(event.button);
            case SDL_MOUSEMOTION: return InputFeed::Move(ToPixels(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return OnFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return OnKey(event.key);
            case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        }
    }

    void Present() {
        // The optional starts empty and so differs from either setting: the first call sets the
        // interval, later ones only on a change.
        if (verticalSync != Time::VerticalSync()) SDL_GL_SetSwapInterval(Time::VerticalSync() ? 1 : 0);
        verticalSync = Time::VerticalSync();
        gl::Context::ShowScreen(Screen::Width(), Screen::Height());
        SDL_GL_SwapWindow(window);
    }
};

Window::Window(const std::string& title, int width, int height) : m_native(std::make_unique<Native>()) {
    OpenDisplay();
    // One missing size replaces both. The display must be open by now, as PortraitHeight asks for
    // its bounds.
    if (width <= 0 || height <= 0) {
        height = PortraitHeight();
        width = height * 9 / 16;
    }
    m_native->window = gl::Context::CreateInWindow(title.c_str(), width, height,
                                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_native->window, 180, 240);
}

Window::~Window() { gl::Context::Destroy(); }

void Window::Play(World& world, std::string_view firstScene) {
    Native& native = *m_native;
    native.DescribeScreen();
    World::Get<Rendering>().drawsEveryFrame = true;
    world.Launch(firstScene);

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (native.open && !Application::IsQuitRequested()) {
        if (native.paused) {
            // With a null event SDL leaves what arrived in the queue for the poll below. The time
            // limit lets a quit request be noticed when no event comes.
            SDL_WaitEventTimeout(nullptr, 250);
            // Keeps the time spent paused out of the next frame's duration.
            last = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) native.Handle(event);
        if (native.paused || !native.open) continue;

        const Clock::time_point now = Clock::now();
        world.RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        native.Present();

        // Not every driver honours vertical sync, so even an unlimited rate has a ceiling.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 240;
        // Frames are due on a steady beat, 16,666,666 ns apart at a rate of 60. After a slow frame
        // the beat restarts from now, so no burst of hurried frames follows.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), Clock::now());
        std::this_thread::sleep_until(due);
    }
    world.Quit();
}

}  // namespace kavrel
