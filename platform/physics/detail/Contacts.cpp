/*
 * Gathers touches and trigger overlaps, then tells the components about them. Bullet's callbacks
 * count the manifolds of each pair of solids and note which pairs changed, while Survey compares a
 * trigger's guests with those of its last survey. Both end up as messages, which Deliver sends to
 * the two sides. Colliders are matched by serial, so one that has left is not mistaken for
 * another.
 */
#include "platform/physics/detail/Contacts.h"

#include "platform/physics/detail/Overlap.h"

namespace kavrel::detail {
namespace {

using Guest = ColliderProxy::Guest;

const Parts& PartsOf(const btCollisionObject& object) {
    // Each collision object that gets here must carry its Parts in the user pointer.
    return *static_cast<const Parts*>(object.getUserPointer());
}

Guest GuestAt(const btCollisionObject& object, int child) {
    const Parts& parts = PartsOf(object);
    // The index names a part only in an object made of several. Anything out of range, such as -1,
    // falls back to the first part.
    const ColliderProxy& part = *parts[child >= 0 && child < std::ssize(parts) ? child : 0];
    return {part.serial, part.collider};
}

uint64_t KeyOf(const btPersistentManifold& manifold) {
    // Sorting makes the key the same whichever body comes first: serials 7 and 3 give 3 in the
    // upper half and 7 in the lower, as do 3 and 7.
    const auto [low, high] = std::minmax(manifold.m_companionIdA, manifold.m_companionIdB);
    return static_cast<uint64_t>(low) << 32 | static_cast<uint32_t>(high);
}

// The broadphase compares only bounding boxes, so each candidate's parts get an exact test here
// before they count as found.
struct TriggerSearch : btBroadphaseAabbCallback {
    TriggerSearch(const ColliderProxy& proxy, LayerMask layers, std::vector<Guest>& into)
        : trigger(proxy), pose(proxy.WorldPose()), meets(layers), found(into) {}

    bool process(const btBroadphaseProxy* candidate) override {
        // Returning true goes on to the next candidate. The group covers the whole object, so each
        // part's own layer is tested again below.
        if ((candidate->m_collisionFilterGroup & meets.bits) == 0) return true;
        const auto& object = *static_cast<const btCollisionObject*>(candidate->m_clientObject);
        const Parts& parts = PartsOf(object);
        for (const ColliderProxy* part : parts) {
            // Equal also when neither has a body, and so neither ever moves into the other.
            if (part->body == trigger.body || !meets.Contains(part->layer)) continue;
            // With a single part the object's transform is the part's own; with several, each part
            // has to work out its place.
            const btTransform place = parts.size() == 1 ? object.getWorldTransform() : part->WorldPose();
            if (Overlaps(static_cast<const btConvexShape&>(*trigger.shape), pose, *part->shape, place)) {
                found.push_back({part->serial, part->collider});
            }
        }
        return true;
    }

    const ColliderProxy& trigger;
    btTransform pose;
    LayerMask meets;
    std::vector<Guest>& found;
};

}  // namespace

// The library reports each manifold's first point and its last, so a steady crowd costs nothing here.
Contacts::Contacts() {
    // The library's callbacks are plain functions without a context, so they find this object
    // through the static pointer.
    s_current = this;
    gContactStartedCallback = OnManifoldFilled;
    gContactEndedCallback = OnManifoldEmptied;
}

Contacts::~Contacts() {
    gContactStartedCallback = nullptr;
    gContactEndedCallback = nullptr;
}

void Contacts::OnManifoldFilled(btPersistentManifold* const& manifold) {
    const btManifoldPoint& point = manifold->getContactPoint(0);
    const Guest a = GuestAt(*manifold->getBody0(), point.m_index0);
    const Guest b = GuestAt(*manifold->getBody1(), point.m_index1);
    // Spare fields, which carry the pair to the moment when there is no point left to ask.
    manifold->m_companionIdA = a.serial;
    manifold->m_companionIdB = b.serial;
    const uint64_t key = s_current->m_changed.emplace_back(KeyOf(*manifold));
    // A pair may have several manifolds, as when a shape meets many triangles. Only the first one
    // creates the entry and sets its point; the others just raise the count.
    ++s_current->m_touches.try_emplace(key, Touch{a, b, FromBullet(point.getPositionWorldOnB())})
          .first->second.manifolds;
}

void Contacts::OnManifoldEmptied(btPersistentManifold* const& manifold) {
    const auto touch = s_current->m_touches.find(KeyOf(*manifold));
    // The manifold may outlast the entry, in which case there is nothing to count down.
    if (touch == s_current->m_touches.end()) return;
    --touch->second.manifolds;
    s_current->m_changed.push_back(touch->first);
}

bool Contacts::IsStillOn(const Guest& guest) {
    const ColliderProxy* proxy = guest.collider ? &ColliderProxy::Of(*guest.collider) : nullptr;
    // A differing serial means that the collider's proxy is no longer the one noted in the guest.
    return proxy && proxy->serial == guest.serial && proxy->IsDetectable();
}

void Contacts::Survey(ColliderProxy& trigger, btBroadphaseInterface& broadphase, LayerMask meets) {
    m_found.clear();
    if (trigger.IsDetectable()) {
        TriggerSearch search(trigger, meets, m_found);
        btVector3 min;
        btVector3 max;
        trigger.shape->getAabb(search.pose, min, max);
        broadphase.aabbTest(min, max, search);
        // Both guest lists must be in order of serial for the binary searches below.
        std::ranges::sort(m_found, {}, &Guest::serial);
    }

    const auto holds = [](const std::vector<Guest>& guests, const Guest& guest) {
        return std::ranges::binary_search(guests, guest.serial, {}, &Guest::serial);
    };
    for (const Guest& guest : trigger.guests) {
        // No exit is sent for a guest that was switched off or removed, nor for a trigger that
        // was. With guests 2 and 5 before and 5 and 9 now, 2 exits and 9 enters.
        if (holds(m_found, guest) || !IsStillOn(guest) || !trigger.IsDetectable()) continue;
        m_messages.push_back({Message::Kind::TriggerExit, trigger.collider, guest.collider});
    }
    for (const Guest& guest : m_found) {
        if (!holds(trigger.guests, guest))
            m_messages.push_back({Message::Kind::TriggerEnter, trigger.collider, guest.collider});
    }
    // Both comparisons need the old list, so it is replaced last.
    trigger.guests.resize(m_found.size());
    std::ranges::copy(m_found, trigger.guests.begin());
}

void Contacts::QueueTouches() {
    for (const uint64_t key : m_changed) {
        const auto found = m_touches.find(key);
        // A key can be listed several times in a step, and an earlier pass may have erased its
        // entry.
        if (found == m_touches.end()) continue;
        Touch& touch = found->second;
        // Only the final count matters. A touch that began and ended since the last delivery has
        // count 0 and was never reported, so it vanishes silently; one that broke and formed again
        // also sends nothing.
        const bool touching = touch.manifolds > 0;
        // The exchange comes first, so the state is brought up to date even when a side is off and
        // no message goes out.
        if (std::exchange(touch.reported, touching) != touching && IsStillOn(touch.a) && IsStillOn(touch.b)) {
            const auto kind = touching ? Message::Kind::CollisionEnter : Message::Kind::CollisionExit;
            m_messages.push_back({kind, touch.a.collider, touch.b.collider, touch.point});
        }
        if (!touching) m_touches.erase(found);
    }
    m_changed.clear();
}

void Contacts::Deliver() {
    QueueTouches();
    // Handlers must not cause another Survey or Deliver, since that would change the list during
    // this walk.
    for (const Message& message : m_messages) {
        Tell(message, message.a, message.b);
        Tell(message, message.b, message.a);
    }
    m_messages.clear();
}

void Contacts::Tell(const Message& message, Ref<Collider> self, Ref<Collider> other) {
    const auto tell = [&](Component& component) {
        // Checked again for each component, as the handler before it may have switched the object
        // off.
        if (!component.Owner().IsActive()) return;
        switch (message.kind) {
            case Message::Kind::TriggerEnter: return component.OnTriggerEnter(*other);
            case Message::Kind::TriggerExit: return component.OnTriggerExit(*other);
            case Message::Kind::CollisionEnter: return component.OnCollisionEnter({*other, message.point});
            case Message::Kind::CollisionExit: return component.OnCollisionExit({*other, message.point});
        }
    };
    // An earlier message, or the other side's handlers, may have switched off either object since
    // this was queued.
    if (!self->Owner().IsActive() || !other->Owner().IsActive()) return;
    const BodyProxy* body = ColliderProxy::Of(*self).body;
    self->Owner().Notify(tell);
    // A body on a parent object hears of it too; one on the collider's own object was already told
    // above.
    if (body && &body->body.Owner() != &self->Owner()) body->body.Owner().Notify(tell);
}

}  // namespace kavrel::detail
