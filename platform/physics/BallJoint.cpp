/*
 * Measures the joint's frame against the connected body once, on creation, and lends the
 * simulation a proxy for as long as the component is enabled.
 */
#include "platform/physics/BallJoint.h"

#include "platform/physics/detail/Simulation.h"
#include "platform/scene/Type.h"

namespace kavrel {

BallJoint::BallJoint() = default;
BallJoint::~BallJoint() = default;

void BallJoint::Describe(Type<BallJoint>& type) {
    type.Field("connectedBody", &BallJoint::m_connectedBody)
        .Field("anchor", &BallJoint::m_anchor)
        .Field("axis", &BallJoint::m_axis)
        .Field("swing", &BallJoint::m_swing)
        .Field("twist", &BallJoint::m_twist);
}

void BallJoint::OnCreated() {
    m_proxy = std::make_unique<detail::JointProxy>(*this);
    // Without a connected body, the anchor and rotation stored for it keep their defaults.
    if (!m_connectedBody) return;
    const SceneObject& other = m_connectedBody->Owner();
    m_connectedAnchor = other.ToLocal(Owner().ToWorld(m_anchor));
    // With the other body turned 30 degrees and this one 50 about the same axis, this keeps the 20
    // between them.
    m_connectedRotation = Inverse(other.Rotation()) * Owner().Rotation();
}

void BallJoint::OnEnable() { World::Get<Simulation>().Add(*m_proxy); }

void BallJoint::OnDisable() { World::Get<Simulation>().Remove(*m_proxy); }

}  // namespace kavrel
