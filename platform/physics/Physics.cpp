/*
 * Answers ray and sphere queries by scanning the simulation's colliders, and turns the layer rules
 * into a table. Both queries share one filter, which brings each proxy up to date before handing
 * it on. They then discard far colliders by distance and run the exact shape test on the rest.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/detail/Overlap.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/scene/Type.h"

namespace kavrel {

using detail::ColliderProxy;
using detail::FromBullet;
using detail::ToBullet;

namespace {

/// A plain scan: the game asks a few questions a second, and keeping a tree in step with the frames would
/// cost more.
template <class F>
void ForEachSolid(LayerMask layers, F visit) {
    Simulation& simulation = World::Get<Simulation>();
    for (ColliderProxy* proxy : simulation.Colliders()) {
        // The list can hold empty slots, so the null test has to come first.
        if (!proxy || !layers.Contains(proxy->collider.Layer()) || proxy->collider.IsTrigger()) continue;
        // Must precede the pose and the shape test, or the query would see an outdated shape.
        simulation.Refresh(*proxy);
        if (proxy->IsDetectable()) visit(*proxy, proxy->WorldPose());
    }
}

std::optional<RayHit> Cast(const Ray& ray, float maxDistance, ColliderProxy& proxy, const btTransform& pose) {
    const Vector3 toCenter = FromBullet(pose.getOrigin()) - ray.origin;
    // The point of the ray nearest to the collider's origin, which needs a direction of length 1.
    // For an origin 3 ahead and 4 to the side, this is 3 and the distance 4, so a reach below 4
    // rules the collider out.
    const float along = Clamp(Dot(toCenter, ray.direction), 0, maxDistance);
    if (Distance(toCenter, ray.direction * along) > proxy.reach) return {};

    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.PointAt(maxDistance));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // A blank object: the test takes the shape and pose from the other arguments.
    btCollisionObject object;
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &object,
                                    proxy.shape.get(), pose, result);
    // A fraction of 0 means that the ray met the shape at its very start, which counts as no hit.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return RayHit{proxy.collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                  result.m_closestHitFraction * maxDistance};
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    ForEachSolid(layers, [&](ColliderProxy& proxy, const btTransform& pose) {
        // Each hit shortens the ray for the colliders after it, so the last one kept is the
        // nearest.
        if (auto hit = Cast(ray, nearest ? nearest->distance : maxDistance, proxy, pose)) nearest = hit;
    });
    return nearest;
}

std::span<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                                LayerMask layers) {
    const btSphereShape sphere(radius);
    const btTransform place(btMatrix3x3::getIdentity(), ToBullet(center));
    size_t count = 0;
    ForEachSolid(layers, [&](ColliderProxy& proxy, const btTransform& pose) {
        // Once the buffer is full the scan runs on without effect; an empty buffer gives an empty
        // result.
        if (count == buffer.size() || pose.getOrigin().distance(place.getOrigin()) > proxy.reach + radius)
            return;
        if (detail::Overlaps(sphere, place, *proxy.shape, pose)) buffer[count++] = proxy.collider;
    });
    return buffer.first(count);
}

void PhysicsSettings::Rule::Describe(Type<Rule>& type) {
    type.Field("layers", &Rule::layers).Field("meet", &Rule::meet);
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("rules", &PhysicsSettings::m_rules);
}

// Rules add up and work both ways, so the table is symmetric. A rule of layer 1 meeting layers 2
// and 3 puts 2 and 3 in row 1, and 1 in rows 2 and 3. With no rules, the rows are all empty.
std::array<LayerMask, 32> PhysicsSettings::Matrix() const {
    std::array<LayerMask, 32> matrix{};
    for (const Rule& rule : m_rules) {
        for (int layer = 0; layer < 32; ++layer) {
            if (rule.layers.Contains(layer)) matrix[layer].bits |= rule.meet.bits;
            if (rule.meet.Contains(layer)) matrix[layer].bits |= rule.layers.bits;
        }
    }
    return matrix;
}

}  // namespace kavrel
