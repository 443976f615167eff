#pragma once

namespace kavrel::Lanthorn {

enum class CurveShape { Linear, EaseIn, EaseOut, EaseInOut, CardSin, CardSin2, Pulse };

/// Shapes the progress of the kit's animations. Every named curve gives 0 up to 0, and 1 from 1 on.
class Curves {
public:
    /// `Pulse` is shaped like `Linear`, which is not clamped: an animation has to end at its target.
    static float Apply(CurveShape shape, float value);

    static float EaseIn(float x);
    static float EaseOut(float x);
    static float EaseInOut(float x);
    /// Overshoots once, then settles.
    static float CardSin(float x);
    /// Quicker and springier than `CardSin`.
    static float CardSin2(float x);
    static float Pulse(float x);
};

}  // namespace kavrel::Lanthorn
