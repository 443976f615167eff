#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class RigidBody;
namespace detail {
struct JointProxy;
}

/// A ball-and-socket tie from the body on its object to another body, or to the world. Its limits are
/// measured from the pose in which the two were authored, however they stand when it is switched on.
class BallJoint final : public Component {
public:
    static void Describe(Type<BallJoint>& type);
    BallJoint();
    ~BallJoint() override;

private:
    friend detail::JointProxy;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> m_connectedBody;
    Vector3 m_anchor{};
    /// The way the limb points.
    Vector3 m_axis = -kUp;
    /// Degrees that the axis may swing away, and turn about itself. 180 is free.
    float m_swing = 180;
    float m_twist = 180;

    // The joint's frame as the connected body sees it.
    Vector3 m_connectedAnchor{};
    Quaternion m_connectedRotation = kNoRotation;
    std::unique_ptr<detail::JointProxy> m_proxy;
};

}  // namespace kavrel
