/*
 * Decides whether shapes overlap, and supplies Bullet with its own contact points for a capsule
 * against a box. Both uses share the same geometry, which treats the capsule as a line segment
 * with a radius and finds the segment's nearest points to the box. Other convex pairs go through
 * Bullet's GJK solver, and concave shapes are tested triangle by triangle.
 */
#include "platform/physics/detail/Overlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace kavrel::detail {
namespace {

/// How a point lies to a box, in the box's space.
struct Approach {
    btVector3 onBox;
    btVector3 normal;
    /// Negative inside.
    float distance;
};

// Outside, the nearest point comes from clamping to the box. With half extents of 1, the point (3,
// 0, 0) gives (1, 0, 0), a normal along +X and a distance of 2.
Approach ApproachBox(const btVector3& point, const btVector3& half) {
    btVector3 onBox = point;
    onBox.setMax(-half);
    onBox.setMin(half);
    const float distance = point.distance(onBox);
    // Nearer than this, the difference is too short to give a reliable normal, so the point is
    // handled as if inside.
    if (distance > 1e-6f) return {onBox, (point - onBox) / distance, distance};

    // Inside, the nearest face decides. For (0.5, 0, 0) in the same box the depths are 0.5, 1 and
    // 1, so the normal is +X and the distance -0.5.
    const btVector3 depths = half - point.absolute();
    const int axis = depths.minAxis();
    btVector3 normal(0, 0, 0);
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {point + normal * depths[axis], normal, -depths[axis]};
}

/// Calls `visit` for both ends of the capsule's shaft, and for a point between them if that is nearer still.
template <class F>
void ApproachCapsule(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                     const btTransform& boxPose, F visit) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 middle = boxPose.invXform(capsulePose.getOrigin());
    // Multiplying by the basis from the right applies its inverse, which turns the direction into
    // box space. The shaft runs from the middle to one end, without the round cap.
    const btVector3 shaft =
        capsulePose.getBasis().getColumn(capsule.getUpAxis()) * boxPose.getBasis() * capsule.getHalfHeight();
    const Approach low = ApproachBox(middle - shaft, half);
    const Approach high = ApproachBox(middle + shaft, half);
    visit(low);
    visit(high);
    // The distance is convex along the shaft, so it dips in between only if it falls away from both ends.
    if (low.normal.dot(shaft) > -1e-4f || high.normal.dot(shaft) < 1e-4f) return;
    float along = 0;
    // Halves the step from 1/2 to 1/128, moving on while the distance still falls along the shaft
    // and back otherwise. A lowest point at 0.6 is approached as 0.5, 0.75, 0.625 and so on to
    // about 0.602.
    for (float step = 0.5f; step > 0.004f; step /= 2) {
        along += ApproachBox(middle + shaft * along, half).normal.dot(shaft) < 0 ? step : -step;
    }
    visit(ApproachBox(middle + shaft * along, half));
}

// Yields up to three contact points at a time: one for each end of the shaft and perhaps one
// between them. Its manifold lives as long as the algorithm does, so Bullet can carry contact
// points over from step to step.
class CapsuleBoxContacts final : public btCollisionAlgorithm {
public:
    struct Factory : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            // The memory has to come from the dispatcher, which also takes it back.
            return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxContacts)))
                CapsuleBoxContacts(info);
        }
    };

    using btCollisionAlgorithm::btCollisionAlgorithm;
    ~CapsuleBoxContacts() override {
        if (m_manifold) m_dispatcher->releaseManifold(m_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // The factory is registered for both orders, so the capsule is put first here.
        if (first->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) std::swap(first, second);
        if (!m_manifold)
            m_manifold =
                m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
        result->setPersistentManifold(m_manifold);

        const auto& capsule = static_cast<const btCapsuleShape&>(*first->getCollisionShape());
        const btTransform& boxPose = second->getWorldTransform();
        ApproachCapsule(
            capsule, first->getWorldTransform(), static_cast<const btBoxShape&>(*second->getCollisionShape()),
            boxPose, [&](const Approach& near) {
                // The shaft's distance less the radius: a distance of 0.4 with a radius of 0.5
                // gives -0.1, a penetration.
                const float gap = near.distance - capsule.getRadius();
                if (gap > m_manifold->getContactBreakingThreshold()) return;
                // Bullet expects the normal and the point of the second body, in world space. That
                // is the box, and its normal points towards the capsule.
                result->addContactPoint(boxPose.getBasis() * near.normal, boxPose * near.onBox, gap);
            });
        // Drops old points whose surfaces have since moved apart.
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 means no impact before the end of the motion.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (m_manifold) manifolds.push_back(m_manifold);
    }

private:
    btPersistentManifold* m_manifold = nullptr;
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    // The direct test serves a box followed by a capsule; the opposite order goes to the solver
    // below.
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(b);
        bool touching = false;
        ApproachCapsule(capsule, poseB, static_cast<const btBoxShape&>(a), poseA,
                        [&](const Approach& near) { touching |= near.distance <= capsule.getRadius(); });
        return touching;
    }
    btGjkEpaSolver2::sResults gap;
    // The solver finds no distance between shapes whose cores already penetrate, and that counts
    // as an overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), gap))
        return true;
    // The solver measures between the cores, so the margins are added here. A sphere's core is its
    // centre and its margin is its radius.
    return gap.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& place) : shape(convex), pose(place) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Keeps the triangle flat; a margin would make it reach past its surface.
        triangle.setMargin(0);
        // The walk cannot be stopped early, so after a hit the remaining triangles skip the costly
        // test.
        found = found || ConvexOverlap(shape, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform pose;
    bool found = false;
};

}  // namespace

// The first shape must be convex. The second may also be concave, but not a compound, which the
// cast below does not fit.
bool Overlaps(const btConvexShape& a, const btTransform& poseA, const btCollisionShape& b,
              const btTransform& poseB) {
    if (b.isConvex()) return ConvexOverlap(a, poseA, static_cast<const btConvexShape&>(b), poseB);
    // Triangles arrive in the second shape's space, so the first is moved there, and its bounding
    // box limits which ones are visited.
    TriangleOverlap search(a, poseB.inverseTimes(poseA));
    btVector3 min;
    btVector3 max;
    a.getAabb(search.pose, min, max);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&search, min, max);
    return search.found;
}

void UseCapsuleBoxContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the factory must outlive it.
    static CapsuleBoxContacts::Factory factory;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &factory);
}

}  // namespace kavrel::detail
