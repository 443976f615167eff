#pragma once

#include "framework/effects/SlowmoManager.h"
#include "kit/values/Ranged.h"

namespace kavrel {

class RigidBody;

/// Enough zombies at once to be worth a slow motion.
constexpr bool IsHorde(int zombies) { return zombies > 10; }

/// Still held in place along some axis. False without a body.
bool IsHanging(Ref<RigidBody> body);

/// What barrels and falling loads do to all around them: zombies are hurt and thrown, others knocked over,
/// and elements told.
struct Blast {
    static constexpr size_t kMostColliders = 200;

    LayerMask layers;
    size_t maxColliders = kMostColliders;
    float radius = 0;
    float survivorRadius = 0;
    int damage = 0;

    Lanthorn::Ranged<float> force;
    Vector3 forceOffset{};
    float forceRadius = 0;
    float upward = 0;
    SlowMoParameters slowMotion;

    /// Counts colliders, not pawns, and spares those of `source` itself.
    void SetOff(const SceneObject& source) const;
};

}  // namespace kavrel
