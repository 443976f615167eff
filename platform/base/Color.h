#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace kavrel {

class Json;

/// Hue, saturation and value, each in [0, 1].
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// A display colour with straight alpha. Channels may leave [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(Vector4 v) : Color(v.x, v.y, v.z, v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or one of the basic HTML names.
    static std::optional<Color> FromHtml(std::string_view text);
    static Color FromHsv(Hsv hsv, float alpha = 1);
    Hsv ToHsv() const;
    static Color FromJson(const Json& json);
    Json ToJson() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

}  // namespace kavrel
