/*
 * Computes easing curves from sines and a parabola. Apply picks one by its shape, and each passes
 * its formula through Framed, which fixes the value outside the open range from 0 to 1.
 */
#include "kit/values/Curves.h"

#include "platform/base/Math.h"

namespace kavrel::Lanthorn {
namespace {

// `inside` is worked out before the bounds are tested, so CardSin's division by 0 at x = 0 does
// happen, and its result is discarded here.
float Framed(float x, float inside) { return x <= 0 ? 0 : x >= 1 ? 1 : inside; }

}  // namespace

float Curves::Apply(CurveShape shape, float value) {
    switch (shape) {
        case CurveShape::EaseIn: return EaseIn(value);
        case CurveShape::EaseOut: return EaseOut(value);
        case CurveShape::EaseInOut: return EaseInOut(value);
        case CurveShape::CardSin: return CardSin(value);
        case CurveShape::CardSin2: return CardSin2(value);
        default: return value;
    }
}

float Curves::EaseIn(float x) { return Framed(x, 1 - std::cos(x * kPi * 0.5f)); }
float Curves::EaseOut(float x) { return Framed(x, std::sin(x * kPi * 0.5f)); }
float Curves::EaseInOut(float x) { return Framed(x, 0.5f - std::cos(x * kPi) * 0.5f); }
// The bracket reaches 0 at x = 1, so the swing dies out there. At 0.5 the curve gives about 1.096,
// past its target.
float Curves::CardSin(float x) { return Framed(x, 1 - (0.1f / x - 0.1f) * std::sin(10 * x)); }
float Curves::CardSin2(float x) { return Framed(x, 1 - (0.05f / x - 0.05f) * std::sin(20 * x)); }
float Curves::Pulse(float x) { return Framed(x, 1 - 4 * (x - 0.5f) * (x - 0.5f)); }

}  // namespace kavrel::Lanthorn
