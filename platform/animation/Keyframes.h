#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace kavrel {

template <class T>
class Type;

enum class Interpolation { Smooth, Linear, Step };

/// How one property of one object changes over a clip.
struct Channel {
    enum Property { Position, Rotation, Scale, Active };

    std::string target;
    Property property = Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Rotation keys are angles in degrees, so two keys can be whole turns apart. Otherwise they are
    /// quaternions.
    bool eulerAngles = false;
    /// The keys are offsets from the object's resting value, or for scale factors of it.
    bool relative = false;
    std::vector<float> times;  ///< Ascending, and not empty.
    std::vector<Vector4> values;

    /// A rotation comes as a quaternion; see Pack.
    Vector4 Sample(float seconds, Vector4 rest) const;
};

inline Vector4 Pack(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion Unpack(Vector4 v) { return {v.w, v.x, v.y, v.z}; }

/// Between two packed rotations, the short way round.
inline Vector4 MixRotations(Vector4 a, Vector4 b, float t) {
    return glm::normalize(LerpUnclamped(a, glm::dot(a, b) < 0 ? -b : b, t));
}

/// Calls the method of this name on the components of the animated object.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string call;
};

}  // namespace kavrel
