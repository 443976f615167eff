#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Geometry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace kavrel {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
};

/// Questions about solid colliders, answered from where their objects are now. Triggers are never found.
class Physics {
public:
    static constexpr float kGravity = 9.81f;

    /// The nearest hit. A ray does not hit a collider that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance,
                                         LayerMask layers = LayerMask::All());
    /// Fills `buffer` with as many as fit, and gives the part that it filled.
    static std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                                  std::span<Ref<Collider>> buffer,
                                                  LayerMask layers = LayerMask::All());
};

/// Which layers meet, from resources/PhysicsSettings. Without that file, all do. A layer that meets none is
/// there for queries only, and costs the simulation nothing.
class PhysicsSettings final : public Asset {
public:
    struct Rule {
        static void Describe(Type<Rule>& type);
        LayerMask layers;
        LayerMask meet;
    };

    static void Describe(Type<PhysicsSettings>& type);
    /// For each layer, those that it meets.
    std::array<LayerMask, 32> Matrix() const;

private:
    std::vector<Rule> m_rules;
};

}  // namespace kavrel
