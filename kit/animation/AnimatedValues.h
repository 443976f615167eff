/*
 * Supplies the blending and the difference that AnimatedValue needs for each kind of value. The
 * base calls Lerp on every step before the end and then stores the target itself, so rounding in
 * Lerp never shifts where an animation finishes. Subtract runs only while onDeltaValue has
 * subscribers, with the new value first.
 */
#pragma once

#include "kit/animation/AnimatedValue.h"

namespace kavrel::Lanthorn {

class AnimatedFloat final : public Internal::Quillwork::AnimatedValue<float> {
public:
    using AnimatedValue::AnimatedValue;

private:
    float Lerp(float from, float to, float fraction) override { return LerpUnclamped(from, to, fraction); }
    float Subtract(float a, float b) const override { return a - b; }
};

/// Turns over halfway.
class AnimatedBool final : public Internal::Quillwork::AnimatedValue<bool> {
public:
    using AnimatedValue::AnimatedValue;

    /// The latest blend between false, 0, and true, 1.
    float faded() const { return m_faded; }

private:
    bool Lerp(bool from, bool to, float fraction) override {
        m_faded = LerpUnclamped(from, to, fraction);
        return m_faded >= 0.5f;
    }
    // There is no signed difference for a bool, so this only tells whether it flipped.
    bool Subtract(bool a, bool b) const override { return a != b; }

    float m_faded = 0;
};

/// The values in between lean towards the start.
class AnimatedInt final : public Internal::Quillwork::AnimatedValue<int> {
public:
    using AnimatedValue::AnimatedValue;

private:
    int Lerp(int from, int to, float fraction) override {
        // Widened to 64 bits because the distance between two ints can overflow an int. At 0.37, 0
        // to 10 gives 3.7 and floors to 3, while 10 to 0 gives 6.3 and rounds up to 7.
        const float exact = static_cast<float>(from) + static_cast<float>(int64_t{to} - from) * fraction;
        return to >= from ? FloorToInt(exact) : CeilToInt(exact);
    }
    int Subtract(int a, int b) const override { return static_cast<int>(int64_t{a} - b); }
};

class AnimatedVector3 final : public Internal::Quillwork::AnimatedValue<Vector3> {
public:
    using AnimatedValue::AnimatedValue;

private:
    Vector3 Lerp(Vector3 from, Vector3 to, float fraction) override {
        return LerpUnclamped(from, to, fraction);
    }
    Vector3 Subtract(Vector3 a, Vector3 b) const override { return a - b; }
};

/// Blends by hue, saturation and value, and is opaque on the way.
class AnimatedColor final : public Internal::Quillwork::AnimatedValue<Color> {
public:
    using AnimatedValue::AnimatedValue;

private:
    Color Lerp(Color from, Color to, float fraction) override { return InterpolateHsv(from, to, fraction); }
    Color Subtract(Color a, Color b) const override { return a - b; }
};

class AnimatedQuaternion final : public Internal::Quillwork::AnimatedValue<Quaternion> {
public:
    using AnimatedValue::AnimatedValue;

private:
    Quaternion Lerp(Quaternion from, Quaternion to, float fraction) override {
        // A quaternion and its negative are the same rotation, so a negative dot product flips the
        // target's sign to turn the short way round. The weighted sum is not of unit length, hence
        // the normalize.
        return glm::normalize(from * (1 - fraction) + to * (glm::dot(from, to) >= 0 ? fraction : -fraction));
    }
    Quaternion Subtract(Quaternion a, Quaternion b) const override { return a * Inverse(b); }
};

}  // namespace kavrel::Lanthorn
