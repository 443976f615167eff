/*
 * Mirrors colliders, bodies and joints into a Bullet world and steps it. Each step refreshes them
 * in that order, because a changed solid collider withdraws its body and a withdrawn body drops
 * its joints, which are then connected again. After the step, motion is read back, objects are
 * placed, triggers are surveyed and contacts delivered. Removal leaves a null in the list so that
 * the other slots stay valid; the next Simulate closes the gaps.
 */
#include "platform/physics/detail/Simulation.h"

#include "platform/assets/Assets.h"
#include "platform/physics/detail/Overlap.h"
#include "platform/scene/Time.h"

namespace kavrel {

using detail::BodyProxy;
using detail::ColliderProxy;
using detail::JointProxy;

namespace {

constexpr int kSolverIterations = 6;

/// Room for a thousand packed pawns, so that new contacts never reach the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 8192;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 16384;
    return sizes;
}

template <class Proxy>
void Enlist(std::vector<Proxy*>& list, Proxy& proxy) {
    proxy.slot = list.size();
    list.push_back(&proxy);
}

// Keeps the order and renumbers the slots, which Remove uses as indices: in a, null, b the slot of
// b goes from 2 to 1.
template <class Proxy>
void CloseGaps(std::vector<Proxy*>& list) {
    if (std::erase(list, nullptr) == 0) return;
    for (size_t i = 0; i < list.size(); ++i) list[i]->slot = i;
}

}  // namespace

Simulation::Simulation() : m_configuration(PoolSizes()) {
    m_meets.fill(LayerMask::All());
    if (const auto settings = Assets::Resource<PhysicsSettings>("PhysicsSettings"))
        m_meets = settings->Matrix();

    detail::UseCapsuleBoxContacts(m_dispatcher);
    // Bullet then updates the boxes of active objects only. A sleeping fixture keeps the box it
    // was added with, so moving one means detaching and attaching it again.
    m_world.setForceUpdateAllAabbs(false);
    m_world.getSolverInfo().m_numIterations = kSolverIterations;
}

BodyProxy* Simulation::ProxyOf(Ref<RigidBody> body) {
    return body && body->IsActiveAndEnabled() ? body->m_proxy.get() : nullptr;
}

void Simulation::Add(ColliderProxy& collider) {
    Enlist(m_colliders, collider);
    collider.serial = ++m_lastSerial;
    collider.stale = true;
}

void Simulation::Remove(ColliderProxy& collider) {
    Detach(collider);
    m_colliders[collider.slot] = nullptr;
    collider.serial = 0;
    collider.guests.clear();
}

// Judges by the layer stored in the proxy, not the object's current one, so Attach must store the
// layer before asking.
bool Simulation::IsSolid(const ColliderProxy& collider) const {
    return !collider.collider.IsTrigger() && m_meets[collider.layer].bits != 0;
}

void Simulation::Refresh(ColliderProxy& collider) {
    const SceneObject& object = collider.collider.Owner();
    if (!collider.stale && collider.layer == object.Layer() && collider.scale == object.WorldScale()) {
        // Movement matters only to solid colliders, as others have nothing in the Bullet world
        // that would need to follow.
        if (!IsSolid(collider) || collider.poseVersion == collider.PoseVersion()) return;
    }
    Detach(collider);
    Attach(collider);
}

void Simulation::Attach(ColliderProxy& collider) {
    collider.stale = false;
    collider.layer = collider.collider.Layer();
    Guarded(collider.collider, [&] { collider.UpdateShape(); });
    // Must be known before the pose version is taken, which is counted up to the body if there is
    // one and in the world otherwise.
    collider.body = ProxyOf(collider.collider.Body());
    collider.poseVersion = collider.PoseVersion();
    if (collider.body) collider.body->colliders.push_back(&collider);
    if (!IsSolid(collider) || !collider.shape) return;
    // No fixture of its own: the body leaves the world marked stale, and the body pass of Simulate
    // rebuilds it with this collider.
    if (collider.body) return Withdraw(*collider.body);

    collider.fixture = std::make_unique<btCollisionObject>();
    btCollisionObject& fixture = *collider.fixture;
    fixture.setCollisionShape(collider.shape.get());
    fixture.setWorldTransform(collider.WorldPose());
    fixture.setFriction(collider.Friction());
    fixture.setUserPointer(&collider.self);
    fixture.forceActivationState(ISLAND_SLEEPING);
    m_world.addCollisionObject(&fixture, 1 << collider.layer, static_cast<int>(m_meets[collider.layer].bits));
}

void Simulation::Detach(ColliderProxy& collider) {
    if (BodyProxy* body = std::exchange(collider.body, nullptr)) {
        // Taking away a collider that was no part of the body's shape, such as a trigger, leaves
        // the body and its joints undisturbed.
        if (std::ranges::count(body->solids, &collider)) Withdraw(*body);
        std::erase(body->colliders, &collider);
    }
    if (collider.fixture) {
        // Comes before the removal, which takes away the broadphase handle that the search reads
        // its box from.
        WakeAround(*collider.fixture);
        m_world.removeCollisionObject(collider.fixture.get());
        collider.fixture.reset();
    }
}

/// What sleeps on something that goes away must fall.
void Simulation::WakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& bounds = *object.getBroadphaseHandle();
    m_broadphase.aabbTest(bounds.m_aabbMin, bounds.m_aabbMax, waker);
}

void Simulation::Add(BodyProxy& body) {
    Enlist(m_bodies, body);
    body.body.m_stale = true;
    // Gives the proxy a real pose at once, since PlaceObjects may run before the first step and
    // could otherwise write a default pose to the object.
    body.MoveToObject();
    // Colliders that were here first now have a nearer body.
    body.body.Owner().Walk(
        [](SceneObject& object) {
            for (const auto& component : object.Components()) {
                if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Reshape();
            }
        },
        Inactive::Skip);
}

void Simulation::Remove(BodyProxy& body) {
    Withdraw(body);
    for (ColliderProxy* collider : body.colliders) {
        // Marked stale, these colliders look for another body at their next refresh, or become
        // fixtures if there is none.
        collider->body = nullptr;
        collider->stale = true;
    }
    body.colliders.clear();
    m_bodies[body.slot] = nullptr;
}

void Simulation::Withdraw(BodyProxy& body) {
    // Constraints refer to the rigid body, so they go first. Each Disconnect erases its joint from
    // this list, which is what ends the loop.
    body.body.m_stale = true;
    while (!body.joints.empty()) Disconnect(*body.joints.back());
    if (std::exchange(body.inWorld, false)) {
        // An active dynamic body already keeps what touches it awake; a kinematic or sleeping one
        // does not, so its neighbours need waking.
        if (body.rigid.isKinematicObject() || !body.rigid.isActive()) WakeAround(body.rigid);
        m_world.removeRigidBody(&body.rigid);
    }
    body.solids.clear();
}

void Simulation::Refresh(BodyProxy& body) {
    // Comes before the stale check because Assemble places the rigid body from the pose stored
    // here.
    if (body.WasMoved()) body.MoveToObject();
    if (!body.body.m_stale) return;

    Withdraw(body);
    uint32_t layers = 0;
    uint32_t meets = 0;
    for (ColliderProxy* collider : body.colliders) {
        if (!IsSolid(*collider) || !collider->IsDetectable()) continue;
        body.solids.push_back(collider);
        // The body has a single filter, so its colliders' layers are merged: layers 2 and 5 give 4
        // + 32 = 36.
        layers |= 1u << collider->layer;
        meets |= m_meets[collider->layer].bits;
    }
    body.Assemble();
    m_world.addRigidBody(&body.rigid, static_cast<int>(layers), static_cast<int>(meets));
    body.inWorld = true;
}

void Simulation::Add(JointProxy& joint) { Enlist(m_joints, joint); }

void Simulation::Remove(JointProxy& joint) {
    Disconnect(joint);
    m_joints[joint.slot] = nullptr;
}

void Simulation::Connect(JointProxy& joint) {
    BodyProxy* own = ProxyOf(joint.joint.Owner().GetComponent<RigidBody>());
    BodyProxy* other = ProxyOf(joint.ConnectedBody());
    // A connected body that is set but not active leaves the joint waiting, and Simulate tries
    // again each step. Only an empty reference means a tie to the world.
    if (!own || (!other && !joint.ConnectedBody().IsEmpty())) return;
    if (own->IsImmovable() && (!other || other->IsImmovable())) return;

    joint.ends = {own, other};
    joint.Assemble();
    own->joints.push_back(&joint);
    if (other) other->joints.push_back(&joint);
    // The handles exist only while the bodies are in the world, which is why joints connect after
    // the body pass. If the layers already keep the two apart, Bullet need not be asked to.
    const bool couldCollide = other && (own->rigid.getBroadphaseHandle()->m_collisionFilterGroup &
                                        other->rigid.getBroadphaseHandle()->m_collisionFilterMask) != 0;
    m_world.addConstraint(&*joint.constraint, /*disableCollisionsBetweenLinkedBodies=*/couldCollide);
}

void Simulation::Disconnect(JointProxy& joint) {
    if (!joint.constraint) return;
    m_world.removeConstraint(&*joint.constraint);
    joint.constraint.reset();
    for (BodyProxy* end : std::exchange(joint.ends, {})) {
        if (!end) continue;
        std::erase(end->joints, &joint);
        // A body asleep on its joint would otherwise hang in place after the joint is gone.
        end->rigid.activate();
    }
}

void Simulation::Simulate() {
    // With the nulls gone, the loops below can follow each pointer without a test.
    CloseGaps(m_colliders);
    CloseGaps(m_bodies);
    CloseGaps(m_joints);

    m_triggers.clear();
    for (ColliderProxy* collider : m_colliders) {
        Refresh(*collider);
        if (collider->collider.IsTrigger()) m_triggers.push_back(collider);
    }
    for (BodyProxy* body : m_bodies) {
        Refresh(*body);
        body->PushMotion();
    }
    for (JointProxy* joint : m_joints) {
        if (!joint->constraint) Connect(*joint);
    }

    // With 0 substeps Bullet advances exactly once by the time given, without gathering or
    // interpolating time of its own.
    m_world.stepSimulation(Time::kStep, 0);

    for (BodyProxy* body : m_bodies) body->PullMotion();
    PlaceObjects(1);
    for (ColliderProxy* trigger : m_triggers)
        m_contacts.Survey(*trigger, m_broadphase, m_meets[trigger->layer]);
    m_contacts.Deliver();
}

void Simulation::BeforeUpdate() { PlaceObjects(Time::StepFraction()); }

// In three passes, since placing one object moves those under it: that must not pass for a move by the game.
void Simulation::PlaceObjects(float fraction) {
    m_placed.clear();
    for (BodyProxy* body : m_bodies) {
        // Nulls turn up here when a body was removed since the last step. One moved from outside
        // is left alone, so that its new place survives until Refresh takes it over.
        if (body && !body->IsImmovable() && !body->WasMoved()) m_placed.push_back(body);
    }
    for (BodyProxy* body : m_placed) body->PlaceObject(fraction);
    for (BodyProxy* body : m_placed) body->poseVersion = body->PoseVersion();
}

}  // namespace kavrel
