#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace kavrel {

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource {
public:
    constexpr explicit RandomSource(uint64_t seed) : m_state(seed) {}

    uint64_t Bits();
    /// In [0, 1).
    float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// Excludes `top`. An empty range gives `bottom`.
    int Range(int bottom, int top);
    Vector2 InUnitCircle();
    Vector3 InUnitSphere();

private:
    uint64_t m_state;
};

/// The game's own stream, seeded by the world. What only affects looks draws from a source of its own.
class Random {
public:
    static void Seed(uint64_t seed) { s_source = RandomSource(seed); }
    static float Value() { return s_source.Value(); }
    static float Range(float min, float max) { return s_source.Range(min, max); }
    static int Range(int bottom, int top) { return s_source.Range(bottom, top); }
    static Vector2 InUnitCircle() { return s_source.InUnitCircle(); }
    static Vector3 InUnitSphere() { return s_source.InUnitSphere(); }

private:
    static inline RandomSource s_source{1};
};

/// Smooth two-dimensional noise in [-1, 1], with one random value per whole coordinate.
class ValueNoise {
public:
    explicit ValueNoise(int seed, float frequency = 1) : m_seed(seed), m_frequency(frequency) {}
    float Sample(float x, float y) const;

private:
    int m_seed;
    float m_frequency;
};

}  // namespace kavrel
