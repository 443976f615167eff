#pragma once

#include <span>
#include <string_view>

#include "platform/base/Math.h"

namespace kavrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are in pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 delta{};  ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The phone's back key, and what the debug panels need to edit text.
enum class Key {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    A,
    C,
    D,
    M,
    T,
    V,
    X,
    Z
};

struct KeyEvent {
    Key key;
    bool down;
};

/// What the player did in this frame.
class Input {
public:
    /// When off, a finger that lands while another is down is ignored.
    static void SetMultiTouch(bool enabled);

    /// In the order in which the fingers landed. Valid until the next frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws std::out_of_range when there is no such touch.
    static const Touch& GetTouch(int index);

    static bool WasPressed(Key key);
    static std::span<const KeyEvent> KeyEvents();
    static std::string_view TypedText();
    /// Notches of the mouse wheel; positive is away from the user.
    static float Wheel();
    /// Where the mouse or the latest finger is, also when nothing is pressed.
    static Vector2 PointerPosition();
};

/// The way in for the window, the driver and tests. What is fed shows from the next frame on. A finger
/// changes phase once a frame, so a press and a release fed together are seen in two frames.
class InputFeed {
public:
    static void Press(Vector2 position, int fingerId = 0);
    /// Of a finger that is not down, this moves only the pointer.
    static void Move(Vector2 position, int fingerId = 0);
    static void Release(int fingerId = 0);
    /// Presses the finger, or moves it when it is down already.
    static void Put(Vector2 position, int fingerId = 0);
    static void ReleaseAll();

    static void SetKey(Key key, bool down);
    static void TapKey(Key key);
    static void Type(std::string_view text);
    static void Scroll(float notches);

    /// Some of the touches fed have not been seen yet.
    static bool IsWaiting();
};

}  // namespace kavrel
