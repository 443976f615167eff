#pragma once

#include <string>

#include "platform/base/Curve.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Object.h"

namespace kavrel {
class Texture;
}

namespace kavrel::inline NarvLib {

/// Hue in turns, saturation, value and alpha. It converts to and from a colour by itself.
struct ColorHSV {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;

    ColorHSV() = default;
    ColorHSV(float hue, float saturation, float value, float alpha)
        : h(hue), s(saturation), v(value), a(alpha) {}
    ColorHSV(Color rgb);
    explicit ColorHSV(Color32 bytes) : ColorHSV(bytes.ToColor()) {}

    Color ToRGB() const;
    operator Color() const { return ToRGB(); }
    Color32 ToColor32() const { return Color32::From(ToRGB()); }
    std::string ToString() const;
    size_t GetHashCode() const;

    /// By looks: all blacks of one alpha are equal, and greys have no hue.
    bool Equals(ColorHSV other) const;
    bool operator==(const ColorHSV& other) const { return Equals(other); }
};

namespace ColorUtil {

inline constexpr float EPSILON = 1e-10f;

ColorHSV ToHSV(Color rgb);
/// The hue takes the shorter way round. `t` is not clamped.
ColorHSV LerpHSV(ColorHSV a, ColorHSV b, float t);
/// `time` wraps into [0, 1); past the last key, that key holds. The gradient needs two keys or more.
ColorHSV EvaluateHSV(const Gradient& gradient, float time);

/// One row of pixels, from the gradient's start to just short of its end. The caller destroys it.
Ref<Texture> CreateTexture(const Gradient& gradient, int width);

constexpr Color Negative(Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
constexpr Color Lighter(Color c, float value) { return {c.r + value, c.g + value, c.b + value, c.a}; }
constexpr Color Darker(Color c, float value) { return Lighter(c, -value); }

}  // namespace ColorUtil

}  // namespace kavrel::inline NarvLib
