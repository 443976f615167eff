#pragma once

#include <deque>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace kavrel::detail {

/// Finds the pairs whose boxes overlap by sweeping along z, the way every level runs. Unlike a tree it costs
/// nothing to enter, and heaps of ragdolls, which overlap but never meet, are passed over by their layers
/// alone.
class SweepBroadphase final : public btBroadphaseInterface {
public:
    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object,
                                   int layers, int meets, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                 btDispatcher*) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    /// Goes by the boxes as they were at the last sweep, give or take a step's motion.
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& min, const btVector3& max) override;

    btOverlappingPairCache* getOverlappingPairCache() override { return &m_pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &m_pairs; }
    void getBroadphaseAabb(btVector3& min, btVector3& max) const override;
    void printStats() override {}

private:
    /// A copy of what the sweep reads, packed tight.
    struct Entry {
        float minZ, maxZ, minX, maxX, minY, maxY;
        int layers;
        int meets;
        bool isFixed;
        btBroadphaseProxy* proxy;
    };

    void RefreshEntries();
    void DropPartedPairs(btDispatcher* dispatcher);

    btHashedOverlappingPairCache m_pairs;
    std::deque<btBroadphaseProxy> m_proxies;
    std::vector<btBroadphaseProxy*> m_spare;
    /// Destroyed, but still named by an entry.
    std::vector<btBroadphaseProxy*> m_retired;
    /// By `minZ`, as of the last sweep; newer ones follow in any order.
    std::vector<Entry> m_entries;
    size_t m_sortedCount = 0;
    /// The entries that `aabbTest` cannot find by their `minZ`.
    std::vector<btBroadphaseProxy*> m_long;
};

}  // namespace kavrel::detail
