/*
 * Buffers fed input and releases it to the game frame by frame. InputFeed appends to the fed
 * queues, State::BeginFrame moves them into the visible state, and Input reads that state. The
 * state belongs to the World as a system. Two views of the fingers coexist: `fingersDown` follows
 * the feed at once, while `touches` catches up as events are applied.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/World.h"

namespace kavrel {
namespace {

constexpr int kFirst = -1000;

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

struct State final : System {
    State() : System(kFirst) {}
    void BeginFrame() override;

    bool multiTouch = true;
    std::vector<Touch> touches;
    Keyboard keyboard;
    Vector2 pointer{};

    std::vector<FingerEvent> fedTouches;
    Keyboard fedKeyboard;
    std::vector<int> fingersDown;  ///< Once all that was fed has been applied.
};

State& TheState() { return World::Get<State>(); }

bool IsFingerDown(int fingerId) { return std::ranges::count(TheState().fingersDown, fingerId) > 0; }

/// False when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(TheState().touches, event.fingerId, &Touch::fingerId);
    const bool known = touch != TheState().touches.end();
    // A finger that began or ended in this frame keeps that phase until the next. A press and
    // release fed together thus show Began first, and Ended one frame later.
    if (known && touch->phase != TouchPhase::Moved && touch->phase != TouchPhase::Stationary) return false;

    if (event.phase == TouchPhase::Ended) {
        // The end of an unknown finger, such as one ignored while multi-touch was off, is simply
        // consumed.
        if (known) touch->phase = TouchPhase::Ended;
        return true;
    }
    TheState().pointer = event.position;
    if (known && event.position != touch->position) {
        // Adds up, so several moves in one frame merge into a single delta.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    } else if (event.phase == TouchPhase::Began) {
        // While the first touch is down, true discards the new finger. Once it has ended, false
        // keeps the press queued until the next frame has removed the old touch.
        if (!TheState().multiTouch && !TheState().touches.empty()) return TheState().touches[0].IsDown();
        TheState().touches.push_back({event.fingerId, TouchPhase::Began, event.position});
    }
    return true;
}

void State::BeginFrame() {
    // Replaces the whole keyboard state, so keys, text and wheel last one frame.
    keyboard = std::exchange(fedKeyboard, {});

    // Ended touches stayed visible for a frame and go now, before new events are applied, so their
    // finger can land again.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto& fed = fedTouches;
    // Apply runs here as the search predicate. The first event that must wait stays queued with
    // everything after it, even events of other fingers, which preserves their order.
    fed.erase(fed.begin(), std::ranges::find_if_not(fed, Apply));
}

}  // namespace

void Input::SetMultiTouch(bool enabled) { TheState().multiTouch = enabled; }
std::span<const Touch> Input::Touches() { return TheState().touches; }
// A negative index becomes a huge unsigned one, so `at` throws for it as well.
const Touch& Input::GetTouch(int index) { return TheState().touches.at(static_cast<size_t>(index)); }

bool Input::WasPressed(Key key) {
    return std::ranges::any_of(KeyEvents(), [key](KeyEvent event) { return event.key == key && event.down; });
}

std::span<const KeyEvent> Input::KeyEvents() { return TheState().keyboard.keys; }
std::string_view Input::TypedText() { return TheState().keyboard.text; }
float Input::Wheel() { return TheState().keyboard.wheel; }
Vector2 Input::PointerPosition() { return TheState().pointer; }

void InputFeed::Press(Vector2 position, int fingerId) {
    // Ends a press still in progress, so that the finger lands anew and is not listed twice.
    Release(fingerId);
    TheState().fingersDown.push_back(fingerId);
    TheState().fedTouches.push_back({TouchPhase::Began, fingerId, position});
}

void InputFeed::Move(Vector2 position, int fingerId) {
    TheState().fedTouches.push_back({TouchPhase::Moved, fingerId, position});
}

void InputFeed::Release(int fingerId) {
    // Releasing a finger that is not down queues nothing. The event carries no position because
    // Apply does not read one for an end.
    if (std::erase(TheState().fingersDown, fingerId) > 0)
        TheState().fedTouches.push_back({TouchPhase::Ended, fingerId});
}

void InputFeed::Put(Vector2 position, int fingerId) {
    IsFingerDown(fingerId) ? Move(position, fingerId) : Press(position, fingerId);
}

// Each Release takes its finger off the list, which is what ends the loop.
void InputFeed::ReleaseAll() {
    while (!TheState().fingersDown.empty()) Release(TheState().fingersDown.front());
}

void InputFeed::SetKey(Key key, bool down) { TheState().fedKeyboard.keys.push_back({key, down}); }

void InputFeed::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void InputFeed::Type(std::string_view text) { TheState().fedKeyboard.text += text; }
void InputFeed::Scroll(float notches) { TheState().fedKeyboard.wheel += notches; }

bool InputFeed::IsWaiting() { return !TheState().fedTouches.empty(); }

}  // namespace kavrel
