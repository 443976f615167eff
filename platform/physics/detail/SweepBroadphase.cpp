/*
 * Finds overlapping boxes by sorting them along z and sweeping once through the order. Each sweep
 * first drops pairs that have parted or lost an object, then copies the current boxes into the
 * entries, sorts them and reports overlaps. Between sweeps, new entries wait unsorted at the tail,
 * and destroyed proxies stay listed with a null client object. Queries allow for both and test the
 * proxy's own box, which may be newer than the entry's copy.
 */
#include "platform/physics/detail/SweepBroadphase.h"

#include <algorithm>

namespace kavrel::detail {
namespace {

/// Most boxes are shorter than this along z.
constexpr float kShort = 2;
/// Further than anything moves in one step.
constexpr float kSlack = 0.5f;

bool Overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace

btBroadphaseProxy* SweepBroadphase::createProxy(const btVector3& min, const btVector3& max, int, void* object,
                                                int layers, int meets, btDispatcher*) {
    if (m_spare.empty()) {
        m_spare.push_back(&m_proxies.emplace_back());
        // Taken after the proxy is added, so ids start at 1; a reused proxy keeps its id.
        m_spare.back()->m_uniqueId = static_cast<int>(m_proxies.size());
    }
    btBroadphaseProxy* proxy = m_spare.back();
    m_spare.pop_back();
    proxy->m_clientObject = object;
    proxy->m_collisionFilterGroup = layers;
    proxy->m_collisionFilterMask = meets;
    setAabb(proxy, min, max, nullptr);
    // Noted once, at creation: an object that turns kinematic or dynamic must be taken out and
    // added again to be paired rightly.
    const bool isFixed = static_cast<btCollisionObject*>(object)->isStaticOrKinematicObject();
    m_entries.push_back({.layers = layers, .meets = meets, .isFixed = isFixed, .proxy = proxy});
    return proxy;
}

void SweepBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    // The world has emptied its pairs already; the next sweep drops them all in one pass.
    proxy->m_clientObject = nullptr;
    // Not spare yet, because entries and pairs may still point to it; reuse before they are
    // dropped would make them seem alive again.
    m_retired.push_back(proxy);
}

void SweepBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                              btDispatcher*) {
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
}

void SweepBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const {
    min = proxy->m_aabbMin;
    max = proxy->m_aabbMax;
}

void SweepBroadphase::getBroadphaseAabb(btVector3& min, btVector3& max) const {
    max.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    min = -max;
}

void SweepBroadphase::DropPartedPairs(btDispatcher* dispatcher) {
    struct Parted : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true makes the pair cache remove the pair.
            return !pair.m_pProxy0->m_clientObject || !pair.m_pProxy1->m_clientObject ||
                   !Overlap(*pair.m_pProxy0, *pair.m_pProxy1);
        }
    } parted;
    m_pairs.processAllOverlappingPairs(&parted, dispatcher);
}

void SweepBroadphase::RefreshEntries() {
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.proxy->m_clientObject; });
    m_spare.insert(m_spare.end(), m_retired.begin(), m_retired.end());
    m_retired.clear();

    m_long.clear();
    for (Entry& entry : m_entries) {
        const btVector3& min = entry.proxy->m_aabbMin;
        const btVector3& max = entry.proxy->m_aabbMax;
        entry = {min.z(), max.z(),      min.x(),     max.x(),       min.y(),
                 max.y(), entry.layers, entry.meets, entry.isFixed, entry.proxy};
        // Boxes over 2 long in z are listed apart, so that aabbTest can bound how far back a short
        // one may begin.
        if (entry.maxZ - entry.minZ > kShort) m_long.push_back(entry.proxy);
    }
    // From one step to the next the order hardly changes, which is the best case of an insertion sort.
    for (auto next = m_entries.begin(); next != m_entries.end(); ++next) {
        // Larger neighbours shift up until the entry fits: with 1, 4, 3 the 4 moves one place and
        // 3 takes its spot.
        const Entry moving = *next;
        auto place = next;
        for (; place != m_entries.begin() && place[-1].minZ > moving.minZ; --place) *place = place[-1];
        *place = moving;
    }
    // Whatever createProxy appends from here on lies past this count, outside the sorted range.
    m_sortedCount = m_entries.size();
}

void SweepBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Must come first: the refresh hands retired proxies back for reuse, after which their old
    // pairs could no longer be told apart.
    DropPartedPairs(dispatcher);
    RefreshEntries();
    for (auto a = m_entries.begin(); a != m_entries.end(); ++a) {
        // Since starts only grow, the first b beyond a's end finishes a: for a from 0 to 2, a
        // start of 1.5 is tested and 2.1 stops. Overlap in z is thereby settled, leaving x and y.
        for (auto b = a + 1; b != m_entries.end() && b->minZ <= a->maxZ; ++b) {
            // Without short cuts: these branches would be a coin toss.
            const bool meet = ((a->layers & b->meets) != 0) & !(a->isFixed & b->isFixed);
            const bool overlap =
                (a->minX <= b->maxX) & (b->minX <= a->maxX) & (a->minY <= b->maxY) & (b->minY <= a->maxY);
            // The filter is read one way only, from the earlier box to the later, so the layer
            // masks have to be symmetric or the outcome would depend on position.
            if (meet & overlap) m_pairs.addOverlappingPair(a->proxy, b->proxy);
        }
    }
}

void SweepBroadphase::aabbTest(const btVector3& min, const btVector3& max,
                               btBroadphaseAabbCallback& callback) {
    // The order dates from the last sweep and boxes may have moved since, so the region is widened
    // to still find them.
    const btVector3 slack(kSlack, kSlack, kSlack);
    const btBroadphaseProxy region(min - slack, max + slack, nullptr, 0, 0);
    const auto visit = [&](const btBroadphaseProxy* proxy) {
        if (proxy->m_clientObject && Overlap(*proxy, region)) callback.process(proxy);
    };
    std::ranges::for_each(m_long, visit);

    const auto sortedEnd = m_entries.begin() + static_cast<ptrdiff_t>(m_sortedCount);
    // A short box that reaches the region starts at most 2 before it: for a region from z = 10 the
    // search begins at 8, as one starting at 7.9 ends by 9.9.
    auto entry = std::ranges::lower_bound(m_entries.begin(), sortedEnd, region.m_aabbMin.z() - kShort, {},
                                          &Entry::minZ);
    for (; entry != sortedEnd && entry->minZ <= region.m_aabbMax.z(); ++entry) {
        // Long boxes were visited above; skipping them here keeps the callback from getting them
        // twice.
        if (entry->maxZ - entry->minZ <= kShort) visit(entry->proxy);
    }
    // Entries added since the last sweep have no sorted place or copied bounds yet, so each is
    // tested by its proxy.
    for (entry = sortedEnd; entry != m_entries.end(); ++entry) visit(entry->proxy);
}

void SweepBroadphase::rayTest(const btVector3&, const btVector3&, btBroadphaseRayCallback& callback,
                              const btVector3&, const btVector3&) {
    // Makes no use of the ray: each live proxy goes to the callback, which has to do the narrowing
    // itself.
    for (const Entry& entry : m_entries) {
        if (entry.proxy->m_clientObject) callback.process(entry.proxy);
    }
}

}  // namespace kavrel::detail
