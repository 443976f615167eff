#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kavrel::inline NarvLib {

/// The last two take a fraction of the screen, not hundredths.
enum class JoyStickSizeMode { CM, INCH, SCREEN_WIDTH_PERCENT, SCREEN_HEIGHT_PERCENT };

struct JoyStickSize {
    static void Describe(Type<JoyStickSize>& type);

    float size = 0;
    JoyStickSizeMode unit = JoyStickSizeMode::CM;

    float ComputeSizeInPX() const;
};

/// A stick that centres itself wherever the first finger lands off the UI. A scene has one at most.
class VirtualJoystick final : public Component {
public:
    static void Describe(Type<VirtualJoystick>& type);

    static void Reset();

    /// From the centre; no longer than 1.
    static inline WorldLocal<Vector2> JoyStickInput;
    static inline WorldLocal<float> JoyStickHorizontalInput{0}, JoyStickVerticalInput{0};
    /// The finger's moves added up, and held within [-1, 1] or, unsigned, [0, 1].
    static inline WorldLocal<float> JoyStickHorizontalInputRelative{0}, JoyStickVerticalInputRelative{0};
    static inline WorldLocal<float> JoyStickHorizontalUnsignedInputRelative{0},
        JoyStickVerticalUnsignedInputRelative{0};

private:
    void Start() override;
    void Update() override;
    void Follow(Vector2 position);
    static void Deflect(Vector2 offset);

    JoyStickSize m_joystickPreferredSize{2.5f};
    JoyStickSize m_maxJoystickSize{12};
    bool m_resetInputOnRelease = true;

    float m_joystickSizeInPX = 0;
    std::optional<Vector2> m_joystickOrigin;
    Vector2 m_joystickLastPos{};
};

}  // namespace kavrel::inline NarvLib
