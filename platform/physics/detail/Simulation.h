#pragma once

#include "platform/physics/detail/Contacts.h"
#include "platform/physics/detail/SweepBroadphase.h"
#include "platform/scene/World.h"

namespace kavrel {

/// Keeps the physics library in step with the scene. Changes to components are only noted when they are made,
/// and carried over before the next step; removals alone happen at once.
class Simulation final : public System {
public:
    Simulation();

    void Add(detail::ColliderProxy& collider);
    void Add(detail::BodyProxy& body);
    void Add(detail::JointProxy& joint);
    void Remove(detail::ColliderProxy& collider);
    void Remove(detail::BodyProxy& body);
    void Remove(detail::JointProxy& joint);

    /// Oldest first, with a null where one was removed since the last step.
    std::span<detail::ColliderProxy* const> Colliders() const { return m_colliders; }
    /// Brings its shape, body, layer and place up to date.
    void Refresh(detail::ColliderProxy& collider);

    void Simulate() override;
    void BeforeUpdate() override;

private:
    static detail::BodyProxy* ProxyOf(Ref<RigidBody> body);
    bool IsSolid(const detail::ColliderProxy& collider) const;
    void Attach(detail::ColliderProxy& collider);
    void Detach(detail::ColliderProxy& collider);
    void Refresh(detail::BodyProxy& body);
    void Withdraw(detail::BodyProxy& body);
    void Connect(detail::JointProxy& joint);
    void Disconnect(detail::JointProxy& joint);
    void WakeAround(const btCollisionObject& object);
    void PlaceObjects(float fraction);

    std::array<LayerMask, 32> m_meets;
    int m_lastSerial = 0;
    std::vector<detail::ColliderProxy*> m_colliders;
    /// In the order of enabling, which puts a body before those under it.
    std::vector<detail::BodyProxy*> m_bodies;
    std::vector<detail::JointProxy*> m_joints;
    std::vector<detail::ColliderProxy*> m_triggers;
    std::vector<detail::BodyProxy*> m_placed;

    detail::Contacts m_contacts;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    detail::SweepBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
};

}  // namespace kavrel
