#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Format.h"

// How the kit compares, orders, blends and prints values of each type.
namespace kavrel::Lanthorn {

/// Equality without tolerance, in which NaN equals NaN, so that storing the same value twice is no change.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        return a == b || (a != a && b != b);
    } else if constexpr (std::same_as<T, Color>) {
        return SameValue(Vector4(a), Vector4(b));
    } else if constexpr (requires { T::length(); }) {
        for (int i = 0; i < T::length(); ++i) {
            if (!SameValue(a[i], b[i])) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

/// A total order of floats: NaN comes before every number.
inline bool SortsBefore(float a, float b) { return a < b || (a != a && b == b); }

/// Blends hue (the short way round), saturation and value. The result is opaque.
inline Color InterpolateHsv(Color start, Color end, float rate) {
    Hsv a = start.ToHsv();
    Hsv b = end.ToHsv();
    if (b.h > a.h + 0.5f) {
        a.h += 1;
    } else if (b.h < a.h - 0.5f) {
        b.h += 1;
    }
    return Color::FromHsv({std::fmod(a.h + 1 + (b.h - a.h) * rate, 1.0f), LerpUnclamped(a.s, b.s, rate),
                           LerpUnclamped(a.v, b.v, rate)});
}

/// The value at `rate` between two others, not clamped. A type with nothing in between keeps `a`.
template <class T>
T InterpolateValue(const T& a, const T& b, float rate) {
    if constexpr (std::same_as<T, int>) {
        return ToInt(a + static_cast<double>(std::floor(static_cast<float>(int64_t{b} - a) * rate)));
    } else if constexpr (std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3>) {
        return (1 - rate) * a + rate * b;
    } else if constexpr (std::same_as<T, Color>) {
        return InterpolateHsv(a, b, rate);
    } else if constexpr (requires { T::Interpolate(a, b, rate); }) {
        return T::Interpolate(a, b, rate);
    } else {
        return a;
    }
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, Color>) {
        return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a);
    } else if constexpr (std::same_as<T, Vector2>) {
        return fmt::format("({}, {})", value.x, value.y);
    } else if constexpr (std::same_as<T, Vector3>) {
        return fmt::format("({}, {}, {})", value.x, value.y, value.z);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value->Name(); }) {
        return value ? value->Name() : "Null";
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace kavrel::Lanthorn
