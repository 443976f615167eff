/*
 * Turns the first touch into stick input that other code reads from static values. Update sets an
 * origin when a touch begins off the UI, lets Follow measure from it, and drops it on release.
 * Deflect writes the values measured from the centre, while Follow adds up the relative ones
 * itself.
 */
#include "framework/input/VirtualJoystick.h"

#include "framework/input/InputHelper.h"
#include "platform/input/Screen.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void JoyStickSize::Describe(Type<JoyStickSize>& type) {
    type.Field("size", &JoyStickSize::size).Field("unit", &JoyStickSize::unit);
}

float JoyStickSize::ComputeSizeInPX() const {
    constexpr float kCentimetresPerInch = 2.54f;
    switch (unit) {
        // At 254 dots per inch, 2.5 cm comes to 250 pixels.
        case JoyStickSizeMode::CM: return size / kCentimetresPerInch * Screen::Dpi();
        case JoyStickSizeMode::INCH: return size * Screen::Dpi();
        case JoyStickSizeMode::SCREEN_WIDTH_PERCENT: return size * Screen::Size().x;
        case JoyStickSizeMode::SCREEN_HEIGHT_PERCENT: return size * Screen::Size().y;
    }
    // Reached only by a value outside the enumeration, as each named unit returns above.
    throw std::out_of_range("there is no such unit");
}

void VirtualJoystick::Describe(Type<VirtualJoystick>& type) {
    type.Field("m_joystickPreferredSize", &VirtualJoystick::m_joystickPreferredSize)
        .Field("m_maxJoystickSize", &VirtualJoystick::m_maxJoystickSize)
        .Field("m_resetInputOnRelease", &VirtualJoystick::m_resetInputOnRelease);
}

void VirtualJoystick::Reset() {
    Deflect({0, 0});
    JoyStickHorizontalInputRelative = 0;
    JoyStickVerticalInputRelative = 0;
    JoyStickHorizontalUnsignedInputRelative = 0;
    JoyStickVerticalUnsignedInputRelative = 0;
}

void VirtualJoystick::Start() {
    // The smaller of the two sizes wins. It is worked out once, so later changes of the screen do
    // not reach it, and it must not be zero, because Follow divides by it.
    m_joystickSizeInPX =
        std::min(m_joystickPreferredSize.ComputeSizeInPX(), m_maxJoystickSize.ComputeSizeInPX());
}

void VirtualJoystick::Update() {
    // Both points start at the finger, so the first step is not measured from an earlier touch.
    if (InputHelper::IsTouchDownNoUI())
        m_joystickOrigin = m_joystickLastPos = InputHelper::GetTouchPosition();
    if (!m_joystickOrigin) return;
    // While the finger is over the UI the values hold, and the next step off it covers the whole
    // distance moved.
    if (InputHelper::IsTouchNoUI()) Follow(InputHelper::GetTouchPosition());
    if (!InputHelper::IsTouchUp()) return;
    m_joystickOrigin.reset();
    if (m_resetInputOnRelease) Reset();
}

void VirtualJoystick::Follow(Vector2 position) {
    // With a size of 200 pixels, a finger going from 30 to 50 pixels right of the origin gives a
    // step of 0.1 and a deflection of 0.25.
    const Vector2 step = (position - std::exchange(m_joystickLastPos, position)) / m_joystickSizeInPX;
    if (Distance(position, *m_joystickOrigin) <= 1) return Deflect({0, 0});
    Deflect((position - *m_joystickOrigin) / m_joystickSizeInPX);
    // Clamping the sum at each step makes a turn back count at once: from 1, a step of -0.1 gives
    // 0.9 however far the finger had overshot.
    JoyStickHorizontalInputRelative = Clamp(JoyStickHorizontalInputRelative + step.x, -1, 1);
    JoyStickVerticalInputRelative = Clamp(JoyStickVerticalInputRelative + step.y, -1, 1);
    JoyStickHorizontalUnsignedInputRelative = Clamp01(JoyStickHorizontalUnsignedInputRelative + step.x);
    JoyStickVerticalUnsignedInputRelative = Clamp01(JoyStickVerticalUnsignedInputRelative + step.y);
}

void VirtualJoystick::Deflect(Vector2 offset) {
    // The pair is held in a circle and the single axes in a square: an offset of (1, 1) gives
    // about (0.71, 0.71) here, but 1 on each axis below.
    JoyStickInput = ClampLength(offset, 1);
    JoyStickHorizontalInput = Clamp(offset.x, -1, 1);
    JoyStickVerticalInput = Clamp(offset.y, -1, 1);
}

}  // namespace kavrel::inline NarvLib
