/*
 * Computes angle differences, bounded steps, a damped spring, and conversions between quaternions,
 * Euler angles and matrices. The results depend on the arguments alone, and SmoothDamp also
 * updates the caller's velocity. Directions pass through Normalized, whose zero result for very
 * short vectors is what the checks for degenerate input test.
 */
#include "platform/base/Math.h"

namespace kavrel {

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20. An exact half turn stays +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor lets two zeros pass the strict comparison, since their relative tolerance is 0.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return target > current ? current + maxStep : current - maxStep;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    // The speed limit works by chasing a nearer stand-in for a far target.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 pull = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const Vector3 next = (current - offset) + (offset + pull) * decay;

    // Positive when the step ends beyond the target as seen from the start; snapping there with no
    // velocity prevents oscillation.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (overshot) velocity = kZero;
    return overshot ? target : next;
}

Quaternion Euler(Vector3 degrees) {
    // The rightmost factor acts first, so the order of this product is the order of the turns.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, cosPitch);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const Vector3 radians = cosPitch < 1e-4f
                                ? Vector3(pitch, std::atan2(-m[0].z, m[0].x), 0)
                                : Vector3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Rounding noise just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    return {wrap(radians.x * kRadToDeg), wrap(radians.y * kRadToDeg), wrap(radians.z * kRadToDeg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return degrees == 0 || unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vector3 x = Normalized(Cross(up, z));
    // With `up` parallel to the direction there is no sideways axis, so take the direct turn from
    // +z.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    // For opposite directions the quaternion below would be almost zero and could not be
    // normalised. Any perpendicular axis serves for the half turn, so cross with a base axis that
    // is not nearly parallel to `a`.
    if (Dot(a, b) < -0.99999f) return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
    return glm::normalize(Quaternion(1 + Dot(a, b), Cross(a, b)));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace kavrel
