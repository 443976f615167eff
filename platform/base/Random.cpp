/*
 * Turns a 64-bit state into integers, points and noise. The other draws go through Bits, which
 * advances the state, so results repeat only for the same seed and the same order of calls.
 */
#include "platform/base/Random.h"

namespace kavrel {

// The SplitMix64 generator.
uint64_t RandomSource::Bits() {
    uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomSource::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened because the span of two ints can exceed an int.
    return static_cast<int>(bottom + static_cast<int64_t>(Bits() % (int64_t{top} - bottom)));
}

// Retries points from the square until one lies in the circle, which keeps the spread even but
// uses a varying number of draws.
Vector2 RandomSource::InUnitCircle() {
    for (;;) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vector3 RandomSource::InUnitSphere() {
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

float ValueNoise::Sample(float x, float y) const {
    const Vector2 at = Vector2(x, y) * m_frequency;
    const auto corner = [&](uint32_t right, uint32_t up) {
        const uint64_t column = FloorToInt(at.x) + right;
        // The unsigned sum stays within 32 bits: row -1 becomes 0xFFFFFFFF and leaves the column's
        // bits alone.
        const uint64_t row = FloorToInt(at.y) + up;
        return RandomSource(RandomSource(m_seed).Bits() ^ (column << 32 | row)).Range(-1.0f, 1.0f);
    };
    const Vector2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(at));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x),
                blend.y);
}

}  // namespace kavrel
