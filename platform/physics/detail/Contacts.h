#pragma once

#include <memory_resource>
#include <unordered_map>

#include "platform/physics/detail/Proxies.h"

namespace kavrel::detail {

/// Turns what happened during a step into enter and exit calls after it. Only one exists at a time.
class Contacts {
public:
    Contacts();
    Contacts(const Contacts&) = delete;
    ~Contacts();

    /// Compares what is inside the trigger now with what was.
    void Survey(ColliderProxy& trigger, btBroadphaseInterface& broadphase, LayerMask meets);
    void Deliver();

private:
    /// Two solids that touch, or did at the last step.
    struct Touch {
        ColliderProxy::Guest a;
        ColliderProxy::Guest b;
        Vector3 point{};
        int manifolds = 0;
        bool reported = false;
    };

    struct Message {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Vector3 point{};
    };

    static void OnManifoldFilled(btPersistentManifold* const& manifold);
    static void OnManifoldEmptied(btPersistentManifold* const& manifold);
    static bool IsStillOn(const ColliderProxy::Guest& guest);
    static void Tell(const Message& message, Ref<Collider> self, Ref<Collider> other);
    void QueueTouches();

    static inline Contacts* s_current = nullptr;
    std::pmr::unsynchronized_pool_resource m_memory;
    /// By the two serials. Never walked, so its order does not matter.
    std::pmr::unordered_map<uint64_t, Touch> m_touches{&m_memory};
    std::vector<uint64_t> m_changed;
    std::vector<ColliderProxy::Guest> m_found;
    std::vector<Message> m_messages;
};

}  // namespace kavrel::detail
