/*
 * Small stateless helpers for collections, number ranges, random counts, layer masks and object
 * transforms. The transform shortcuts build on one another: Add, Mul and Div read the world
 * position and pass through SetX, SetY or SetZ to SetCoordinate, which does the writing.
 */
#pragma once

#include <iterator>

#include "platform/base/Random.h"
#include "platform/scene/SceneObject.h"

namespace kavrel::inline NarvLib {

namespace CollectionHelper {

template <class List>
void Shuffle(List& list) {
    // Fills the list from the back: each pass picks one of the first `count` elements for the last
    // open place, which may be the one already there. The draw has to stay below `count`, or the
    // first pass would index past the end. Lists of none or one are left alone and draw nothing.
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

template <class Collection>
bool IsEmpty(const Collection& collection) {
    return std::empty(collection);
}

}  // namespace CollectionHelper

namespace NMath {

// Remapping 5 from [0, 10] to [100, 200] gives 150, and values outside the old range land outside
// the new one. The old limits must differ, as their difference is the divisor.
constexpr float Remap(float value, float minOld, float maxOld, float minNew, float maxNew) {
    return minNew + (value - minOld) / (maxOld - minOld) * (maxNew - minNew);
}
// The new limits also serve as the bounds of the clamp, so minNew has to be the smaller.
constexpr float RemapClamped(float value, float minOld, float maxOld, float minNew, float maxNew) {
    return Clamp(Remap(value, minOld, maxOld, minNew, maxNew), minNew, maxNew);
}
constexpr float InverseLerpUnclamped(float a, float b, float value) {
    // For a = 2 and b = 4, a value of 5 gives 1.5. Equal ends give 0 instead of a division by
    // zero.
    return a == b ? 0 : (value - a) / (b - a);
}

}  // namespace NMath

namespace RandomUtil {

/// A count with the mean `lambda`, drawn from the game's own stream.
inline int Poisson(float lambda) {
    // Counts how many random factors fit before their product falls to e^-lambda. With lambda 1
    // the limit is about 0.368: draws of 0.8, 0.6 and 0.5 give products of 0.8, 0.48 and 0.24, so
    // the count is 2. It takes one draw more than the count, so a larger mean costs more of the
    // stream.
    const float limit = std::exp(-lambda);
    int count = 0;
    for (float product = Random::Value(); product > limit; product *= Random::Value()) ++count;
    return count;
}

}  // namespace RandomUtil

namespace LayerMaskExtension {
constexpr bool Contains(LayerMask mask, int layer) { return mask.Contains(layer); }
}  // namespace LayerMaskExtension

/// Shortcuts on one coordinate of an object's world position.
namespace TransformExt {

inline void SetCoordinate(SceneObject& object, int axis, float value) {
    Vector3 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
}

inline void SetX(SceneObject& object, float value) { SetCoordinate(object, 0, value); }
inline void SetY(SceneObject& object, float value) { SetCoordinate(object, 1, value); }
inline void SetZ(SceneObject& object, float value) { SetCoordinate(object, 2, value); }
inline void AddX(SceneObject& object, float value) { SetX(object, object.Position().x + value); }
inline void AddY(SceneObject& object, float value) { SetY(object, object.Position().y + value); }
inline void AddZ(SceneObject& object, float value) { SetZ(object, object.Position().z + value); }
inline void MulX(SceneObject& object, float value) { SetX(object, object.Position().x * value); }
inline void MulY(SceneObject& object, float value) { SetY(object, object.Position().y * value); }
inline void MulZ(SceneObject& object, float value) { SetZ(object, object.Position().z * value); }
inline void DivX(SceneObject& object, float value) { SetX(object, object.Position().x / value); }
inline void DivY(SceneObject& object, float value) { SetY(object, object.Position().y / value); }
inline void DivZ(SceneObject& object, float value) { SetZ(object, object.Position().z / value); }

inline void SetGlobalScale(SceneObject& object, Vector3 globalScale) {
    // The local scale must be one first, so that WorldScale shows what the parents alone
    // contribute. Under a parent scaled by 2, a wanted 6 becomes a local 3. A parent scale of zero
    // on an axis would divide by zero.
    object.SetLocalScale(kOne);
    object.SetLocalScale(globalScale / object.WorldScale());
}

}  // namespace TransformExt

}  // namespace kavrel::inline NarvLib
