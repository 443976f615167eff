#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace kavrel {

// Like `float`, these start uninitialised: write `Vector3 v{}` and `Quaternion q = kNoRotation`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp, defined when `low` is above `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
template <glm::length_t N>
constexpr glm::vec<N, float> LerpUnclamped(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a + (b - a) * t;
}
template <glm::length_t N>
constexpr glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between the two ends, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Truncates towards zero. NaN gives 0, and what does not fit gives the nearest end of the range.
template <std::integral Int = int>
constexpr Int ToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Wraps into [0, length], negative values too.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);

inline float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
template <glm::length_t N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(SqrLength(v));
}
template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}
/// A critically damped spring towards `target`. The caller keeps `velocity` between calls.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

/// The rotation that turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z towards `forward`. A zero direction gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
inline Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

/// Scales, then rotates, then moves.
Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
inline Matrix4 ScaleMatrix(Vector3 scale) { return PoseMatrix(kZero, kNoRotation, scale); }

}  // namespace kavrel
