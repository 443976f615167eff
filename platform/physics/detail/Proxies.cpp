/*
 * Builds Bullet shapes, bodies and joints from the scene's components and carries motion between
 * the two. Shapes must exist before a body gathers its solid colliders about a centre frame, and
 * that frame must be set before a joint measures its anchors from it. Around a step, PushMotion
 * hands velocities to Bullet, PullMotion reads velocities and pose back, and PlaceObject blends
 * the last two poses onto the scene object. The version counters tell moves made here from moves
 * made elsewhere.
 */
#include "platform/physics/detail/Proxies.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Time.h"

namespace kavrel::detail {
namespace {

constexpr float kThinnest = 0.005f;
constexpr float kBoxMargin = 0.01f;
/// Small limbs would otherwise spin so easily that their joints could not hold them.
constexpr float kLeastInertiaPerMass = 0.02f;
constexpr float kFastestSpin = 25;

// As the first base it is built before the Bullet shape and destroyed after it, which matters
// because that shape keeps a pointer to the mesh.
struct Triangles {
    btTriangleMesh triangles;
};

/// Owns its triangles, which must be there before the shape is.
class TriangleShape : private Triangles, public btBvhTriangleMeshShape {
public:
    TriangleShape(const Mesh& mesh, Vector3 scale)
        : btBvhTriangleMeshShape(Fill(triangles, mesh, scale), true) {}

private:
    static btTriangleMesh* Fill(btTriangleMesh& into, const Mesh& mesh, Vector3 scale) {
        const auto corner = [&](size_t i) {
            return ToBullet(mesh.Data().vertices[mesh.Data().indices[i]].position * scale);
        };
        // An incomplete triangle at the end is left out: 7 indices give triangles at 0 and 3 only.
        // Adding to i, not subtracting from the unsigned size, keeps an empty mesh from wrapping
        // round.
        for (size_t i = 0; i + 2 < mesh.Data().indices.size(); i += 3)
            into.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        return &into;
    }
};

std::unique_ptr<btCollisionShape> MakeCapsule(Vector3 extents, int axis) {
    const float radius = extents[(axis + 1) % 3];
    // Bullet wants the distance between the cap centres, while extents hold half the whole length:
    // half sizes (0.3, 0.9, 0.3) along y give radius 0.3 and shaft 1.2, 1.8 in all.
    const float shaft = 2 * (extents[axis] - radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    return std::make_unique<btCapsuleShape>(radius, shaft);
}

std::unique_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounding box, which is worked out once at the end, after the margin
    // that enters into it is set.
    for (const auto& vertex : mesh.Data().vertices) hull->addPoint(ToBullet(vertex.position * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kBoxMargin);
    hull->recalcLocalAabb();
    return hull;
}

Vector3 FreeAxes(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {!HasAny(frozen, x), !HasAny(frozen, y), !HasAny(frozen, z)};
}

// Stands in where a body has no solid colliders, since Bullet needs some shape to work with. Such
// a body joins the world with empty layer masks, so the point meets nothing.
btCollisionShape* NoShape() {
    static btSphereShape point(kThinnest);
    return &point;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSource& source) {
    // Only primitives use the clamped size. For hulls and triangle meshes the extents are a scale,
    // and clamping would turn a mirrored -1 into 0.005.
    const Vector3 extents = glm::max(source.extents, kThinnest);
    switch (source.kind) {
        case ShapeSource::Kind::Sphere: return std::make_unique<btSphereShape>(extents.x);
        case ShapeSource::Kind::Capsule: return MakeCapsule(extents, source.axis);
        case ShapeSource::Kind::Hull: return MakeHull(*source.mesh, source.extents);
        case ShapeSource::Kind::Triangles:
            return std::make_unique<TriangleShape>(*source.mesh, source.extents);
        default: break;
    }
    auto box = std::make_unique<btBoxShape>(ToBullet(extents));
    box->setMargin(std::min(box->getMargin(), kBoxMargin));
    return box;
}

btTransform ColliderProxy::WorldPose() const {
    return Pose{collider.Center(), collider.Owner().Rotation()}.ToTransform();
}

bool ColliderProxy::IsDetectable() const { return shape && (!body || body->body.DetectsCollisions()); }

uint32_t ColliderProxy::PoseVersion() const {
    if (!body) return collider.Owner().PoseVersion();
    // Stops short of the body's own object, so moving the whole body does not count as a change of
    // its shape. A collider on that very object gives 0.
    uint32_t sum = 0;
    for (const SceneObject* at = &collider.Owner(); at && at != &body->body.Owner();
         at = at->Parent().Get()) {
        sum += at->LocalPoseVersion();
    }
    return sum;
}

bool ColliderProxy::UpdateShape() {
    scale = collider.Owner().WorldScale();
    const ShapeSource wanted = collider.ShapeAt(scale);
    // While the source equals the default one, the shape stays null, so users of the shape must
    // test for that.
    if (wanted == source) return false;
    source = wanted;
    shape = MakeShape(source);
    btVector3 middle;
    shape->getBoundingSphere(middle, reach);
    // The bounding sphere need not sit at the shape's origin: radius 1 with its middle 0.5 away
    // gives a reach of 1.5.
    reach += middle.length();
    return true;
}

BodyProxy::BodyProxy(RigidBody& owner) : body(owner), rigid(1, nullptr, NoShape()) {
    // Bullet keeps the address of the vector itself, so solids may grow freely but the proxy must
    // stay where it is in memory.
    rigid.setUserPointer(&solids);
    colliders.reserve(1);
    solids.reserve(1);
    joints.reserve(4);
}

// A lone collider is the body's shape as it is, which spares the crowd the cost of compounds.
btCollisionShape* BodyProxy::AssembleShape() {
    const SceneObject& object = body.Owner();
    const btTransform toBody = Pose{object.Position(), object.Rotation()}.ToTransform().inverse();
    center.setIdentity();
    compound.reset();
    if (solids.empty()) return NoShape();
    if (solids.size() == 1) {
        center = toBody * solids[0]->WorldPose();
        return solids[0]->shape.get();
    }

    // The centre is the plain average of the collider positions, whatever their sizes: colliders
    // at heights 0 and 2 put it at 1.
    for (const ColliderProxy* solid : solids) {
        center.getOrigin() += toBody * solid->WorldPose().getOrigin() / static_cast<float>(solids.size());
    }
    compound = std::make_unique<btCompoundShape>(false);
    for (ColliderProxy* solid : solids)
        compound->addChildShape(center.inverse() * toBody * solid->WorldPose(), solid->shape.get());
    return compound.get();
}

void BodyProxy::Assemble() {
    rigid.setCollisionShape(AssembleShape());
    inverseCenter = center.inverse();

    const float mass = IsImmovable() ? 0 : body.m_mass;
    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    // Raises each axis to the floor: a mass of 10 gets at least 0.2. With mass 0 the floor is 0
    // too, so immovable bodies are unaffected.
    inertia.setMax(btVector3(1, 1, 1) * mass * kLeastInertiaPerMass);
    rigid.setMassProps(mass, inertia);
    // Has to follow setMassProps, which marks a body of zero mass as static; this replaces that
    // mark with kinematic.
    rigid.setCollisionFlags(IsImmovable() ? btCollisionObject::CF_KINEMATIC_OBJECT
                                          : btCollisionObject::CF_DYNAMIC_OBJECT);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);

    const Freeze frozen = IsImmovable() ? Freeze::All : body.m_frozen;
    rigid.setLinearFactor(ToBullet(FreeAxes(frozen, Freeze::X, Freeze::Y, Freeze::Z)));
    rigid.setAngularFactor(
        ToBullet(FreeAxes(frozen, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ)));
    rigid.setFriction(solids.empty() ? 0 : solids[0]->Friction());
    // Forced, because plain setActivationState does not leave DISABLE_DEACTIVATION once a body is
    // in it.
    rigid.forceActivationState(body.m_canSleep && !IsImmovable() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    rigid.setDeactivationTime(0);
    rigid.setCenterOfMassTransform(pose.ToTransform() * center);
    body.m_stale = false;
}

void BodyProxy::MoveToObject() {
    // Both poses are set, so that interpolation does not sweep the object through the space
    // between its old and new places.
    pose = previousPose = {body.Owner().Position(), body.Owner().Rotation()};
    poseVersion = PoseVersion();
    rigid.setCenterOfMassTransform(pose.ToTransform() * center);
    rigid.activate();
}

void BodyProxy::PushMotion() {
    if (body.m_push != kZero || body.velocity != kZero || body.angularVelocity != kZero) {
        // A body that is one step from sleep still counts as active, and would sleep through a push.
        const bool pushed = body.m_push != kZero || body.velocity != FromBullet(rigid.getLinearVelocity());
        // Activating also restarts the sleep timer. A body that merely keeps the velocity
        // PullMotion gave it must not get here, or it could not fall asleep.
        if (pushed || !rigid.isActive()) rigid.activate();
    }
    Vector3 velocity = body.velocity + std::exchange(body.m_push, kZero);
    if (!rigid.isActive()) return;
    if (body.useGravity) velocity.y -= Physics::kGravity * Time::kStep;
    const Vector3 spin = ClampLength(body.angularVelocity, kFastestSpin);
    // Dividing slows without ever reversing: when drag times step is 1, the speed halves. Bullet's
    // setter ignores the factors, so frozen axes are zeroed here by hand.
    rigid.setLinearVelocity(ToBullet(velocity / (1 + body.m_drag * Time::kStep)) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBullet(spin / (1 + body.m_angularDrag * Time::kStep)) *
                             rigid.getAngularFactor());
}

void BodyProxy::PullMotion() {
    // Done for resting bodies too, or PlaceObject would go on blending from an old pose.
    previousPose = pose;
    body.velocity = FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid.getAngularVelocity());
    if (IsImmovable() || !rigid.isActive()) return;
    const btTransform& placed = rigid.getWorldTransform();
    pose.position = FromBullet(placed * inverseCenter.getOrigin());
    // With all turning frozen the rotation is kept bit for bit; a trip through the matrix would
    // let rounding creep in.
    if (!rigid.getAngularFactor().isZero())
        pose.rotation = FromBullet((placed * inverseCenter).getRotation());
}

void BodyProxy::PlaceObject(float fraction) {
    if (!body.interpolate) fraction = 1;
    const bool turned = fraction < 1 && pose.rotation != previousPose.rotation;
    body.Owner().SetPose(fraction < 1 ? Lerp(previousPose.position, pose.position, fraction) : pose.position,
                         turned ? Slerp(previousPose.rotation, pose.rotation, fraction) : pose.rotation);
}

void JointProxy::Assemble() {
    // The library's cone opens along x.
    const Quaternion cone = FromToRotation(kRight, joint.m_axis);
    // The centre frame is in unscaled space, so the anchor is scaled here before being expressed
    // relative to the centre of mass.
    const auto frameIn = [&](const BodyProxy& end, Vector3 anchor, Quaternion rotation) {
        return end.inverseCenter *
               Pose{anchor * end.body.Owner().WorldScale(), rotation * cone}.ToTransform();
    };
    const btTransform own = frameIn(*ends[0], joint.m_anchor, kNoRotation);
    if (ends[1]) {
        constraint.emplace(ends[1]->rigid, ends[0]->rigid,
                           frameIn(*ends[1], joint.m_connectedAnchor, joint.m_connectedRotation), own);
    } else {
        // The fixed body sits at the world's origin, so the joint's present place in the world
        // serves as its frame. The body must therefore be placed before this runs.
        constraint.emplace(btTypedConstraint::getFixedBody(), ends[0]->rigid,
                           ends[0]->rigid.getWorldTransform() * own, own);
    }
    // Half a turn or more means no limit, and anything under 3 degrees is widened to 3; 90 becomes
    // about 1.57 radians.
    const auto limit = [](float degrees) {
        return degrees >= 180 ? BT_LARGE_FLOAT : std::max(degrees, 3.0f) * kDegToRad;
    };
    constraint->setLimit(limit(joint.m_swing), limit(joint.m_swing), limit(joint.m_twist));
}

}  // namespace kavrel::detail
