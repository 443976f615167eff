/*
 * Evaluates one channel at a moment: the keys on either side are blended, and relative ones are
 * then applied to the resting value.
 */
#include "platform/animation/Keyframes.h"

namespace kavrel {

Vector4 Channel::Sample(float seconds, Vector4 rest) const {
    // Index of the first key after the moment: with times 0, 1, 2 and seconds 1.5 it is 2, so keys
    // 1 and 2 blend. Outside the times, the nearest end's value holds.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    Vector4 value = values[next == 0 ? 0 : next - 1];
    if (next > 0 && next < times.size() && interpolation != Interpolation::Step) {
        float t = InverseLerp(times[next - 1], times[next], seconds);
        if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
        const bool quaternions = property == Rotation && !eulerAngles;
        value = quaternions ? MixRotations(value, values[next], t) : LerpUnclamped(value, values[next], t);
    }
    if (eulerAngles) value = Pack(Euler(Vector3(value)));
    if (!relative) return value;
    if (property == Rotation) return Pack(Unpack(rest) * Unpack(value));
    return property == Scale ? rest * value : rest + value;
}

}  // namespace kavrel
