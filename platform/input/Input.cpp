#include "platform/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kavrel {
namespace {

struct FingerEvent {
    TouchPhase phase;
    int fingerId;
    Vector2 position;
};

struct Keyboard {
    std::vector<KeyEvent> keys;
    std::string text;
    float wheel = 0;
};

struct State {
    std::vector<Touch> touches;
    Keyboard keyboard;
    Vector2 pointer{};

    std::vector<FingerEvent> fedTouches;
    Keyboard fedKeyboard;
    std::vector<int> fingersDown;  ///< Once all that was fed has been applied.
};

State g_state;

bool IsFingerDown(int fingerId) { return std::ranges::count(g_state.fingersDown, fingerId) > 0; }

/// False when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(g_state.touches, event.fingerId, &Touch::fingerId);
    const bool known = touch != g_state.touches.end();
    if (known && touch->phase != TouchPhase::Moved && touch->phase != TouchPhase::Stationary) return false;

    if (event.phase == TouchPhase::Ended) {
        if (known) touch->phase = TouchPhase::Ended;
        return true;
    }
    g_state.pointer = event.position;
    if (known && event.position != touch->position) {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    } else if (event.phase == TouchPhase::Began) {
        if (!Input::MultiTouchEnabled && !g_state.touches.empty()) return g_state.touches[0].IsDown();
        g_state.touches.push_back({event.fingerId, TouchPhase::Began, event.position});
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return g_state.touches; }
const Touch& Input::GetTouch(int index) { return g_state.touches.at(static_cast<size_t>(index)); }

bool Input::WasPressed(Key key) {
    return std::ranges::any_of(KeyEvents(), [key](KeyEvent event) { return event.key == key && event.down; });
}

std::span<const KeyEvent> Input::KeyEvents() { return g_state.keyboard.keys; }
std::string_view Input::TypedText() { return g_state.keyboard.text; }
float Input::Wheel() { return g_state.keyboard.wheel; }
Vector2 Input::PointerPosition() { return g_state.pointer; }

void InputFeed::Press(Vector2 position, int fingerId) {
    Release(fingerId);
    g_state.fingersDown.push_back(fingerId);
    g_state.fedTouches.push_back({TouchPhase::Began, fingerId, position});
}

void InputFeed::Move(Vector2 position, int fingerId) {
    g_state.fedTouches.push_back({TouchPhase::Moved, fingerId, position});
}

void InputFeed::Release(int fingerId) {
    if (std::erase(g_state.fingersDown, fingerId) > 0)
        g_state.fedTouches.push_back({TouchPhase::Ended, fingerId});
}

void InputFeed::Put(Vector2 position, int fingerId) {
    IsFingerDown(fingerId) ? Move(position, fingerId) : Press(position, fingerId);
}

void InputFeed::ReleaseAll() {
    while (!g_state.fingersDown.empty()) Release(g_state.fingersDown.front());
}

void InputFeed::SetKey(Key key, bool down) { g_state.fedKeyboard.keys.push_back({key, down}); }

void InputFeed::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void InputFeed::Type(std::string_view text) { g_state.fedKeyboard.text += text; }
void InputFeed::Scroll(float notches) { g_state.fedKeyboard.wheel += notches; }

void InputFeed::BeginFrame() {
    g_state.keyboard = std::exchange(g_state.fedKeyboard, {});

    std::erase_if(g_state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : g_state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto& fed = g_state.fedTouches;
    fed.erase(fed.begin(), std::ranges::find_if_not(fed, Apply));
}

void InputFeed::Reset() {
    g_state = {};
    Input::MultiTouchEnabled = true;
}

}  // namespace kavrel
