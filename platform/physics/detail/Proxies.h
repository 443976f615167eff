#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BallJoint.h"
#include "platform/physics/Physics.h"

// What stands for each physics component inside the simulation. It is made along with the component, so that
// sixty ragdolls can come to life in one frame without a stall.
namespace kavrel::detail {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Pose {
    Vector3 position{};
    Quaternion rotation = kNoRotation;

    btTransform ToTransform() const { return btTransform(ToBullet(rotation), ToBullet(position)); }
};

struct ShapeSource {
    enum class Kind { None, Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::None;
    /// Half the size; for a mesh, its scale.
    Vector3 extents{};
    int axis = 0;
    Ref<Mesh> mesh;

    bool operator==(const ShapeSource&) const = default;
};

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSource& source);

struct BodyProxy;
struct ColliderProxy;
struct JointProxy;

/// What a collision object's user pointer leads to: its solid colliders, in the order of a compound's
/// children.
using Parts = std::vector<ColliderProxy*>;

struct ColliderProxy {
    /// A collider that a trigger held at the last step.
    struct Guest {
        int serial = 0;
        Ref<Collider> collider;
    };

    explicit ColliderProxy(Collider& owner) : collider(owner) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider.m_proxy; }

    btTransform WorldPose() const;
    bool IsDetectable() const;
    /// Changes whenever the collider moves within its body or, having none, in the world.
    uint32_t PoseVersion() const;
    /// False when the shape is as it was.
    bool UpdateShape();
    float Friction() const { return collider.m_friction; }

    Collider& collider;
    BodyProxy* body = nullptr;
    bool stale = true;
    int layer = 0;
    uint32_t poseVersion = 0;
    Vector3 scale{};
    /// New at each enabling, so that old contacts do not count as its own; 0 while disabled.
    int serial = 0;
    size_t slot = 0;

    ShapeSource source;
    std::unique_ptr<btCollisionShape> shape;
    /// The radius of a sphere about its centre that holds it.
    float reach = 0;

    /// Only while it is solid and has no body.
    std::unique_ptr<btCollisionObject> fixture;
    Parts self{this};
    /// Only for a trigger. Ordered by serial.
    std::vector<Guest> guests;
};

struct BodyProxy {
    explicit BodyProxy(RigidBody& owner);

    bool IsImmovable() const { return body.m_isKinematic || body.m_frozen == Freeze::All; }
    /// Its object was moved by something other than the simulation.
    bool WasMoved() const { return PoseVersion() != poseVersion; }
    uint32_t PoseVersion() const {
        const SceneObject& object = body.Owner();
        return object.Parent() ? object.PoseVersion() : object.LocalPoseVersion();
    }

    /// Sets the shape, mass and flags from the component and its colliders. Only while out of the world.
    void Assemble();
    void MoveToObject();
    void PushMotion();
    void PullMotion();
    /// Puts the object that far from the pose before the last step to the one after it.
    void PlaceObject(float fraction);

    RigidBody& body;
    Pose pose;
    Pose previousPose;
    uint32_t poseVersion = 0;
    size_t slot = 0;
    bool inWorld = false;
    /// The frame of its centre of mass, in its object's unscaled space.
    btTransform center = btTransform::getIdentity();
    btTransform inverseCenter = btTransform::getIdentity();

    std::vector<ColliderProxy*> colliders;
    Parts solids;
    std::vector<JointProxy*> joints;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody rigid;

private:
    btCollisionShape* AssembleShape();
};

struct JointProxy {
    explicit JointProxy(BallJoint& owner) : joint(owner) {}

    Ref<RigidBody> ConnectedBody() const { return joint.m_connectedBody; }
    /// Makes the constraint between the two ends.
    void Assemble();

    BallJoint& joint;
    size_t slot = 0;
    /// The second is null for a tie to the world.
    std::array<BodyProxy*, 2> ends{};
    std::optional<btConeTwistConstraint> constraint;
};

}  // namespace kavrel::detail
