/*
 * Keeps a body's settings and motion, and turns pushes into changes of velocity. Lasting forces
 * gather in m_push for the next step, while sudden ones go straight into the velocity. The
 * simulation reaches the body through its proxy, which is registered from enable to disable. The
 * codec at the top reads and writes the frozen axes as a list of names.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/detail/Simulation.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

template <>
struct Codec<Freeze> {
    // The six single axes must stay first, because Write looks at those alone.
    static constexpr std::pair<std::string_view, Freeze> kNames[] = {{"X", Freeze::X},
                                                                     {"Y", Freeze::Y},
                                                                     {"Z", Freeze::Z},
                                                                     {"RotationX", Freeze::RotationX},
                                                                     {"RotationY", Freeze::RotationY},
                                                                     {"RotationZ", Freeze::RotationZ},
                                                                     {"Position", Freeze::Position},
                                                                     {"Rotation", Freeze::Rotation},
                                                                     {"All", Freeze::All}};

    static void Read(const Json& json, Freeze& frozen, const ReadContext&) {
        // The list replaces the earlier value, so an empty one frees all the axes.
        frozen = Freeze::None;
        for (const Json& name : json.AsArray()) {
            const auto found =
                std::ranges::find(kNames, name.AsString(), [](const auto& entry) { return entry.first; });
            if (found == std::end(kNames)) throw DataError(name.Dump() + " is not an axis");
            frozen = frozen | found->second;
        }
    }

    static Json Write(Freeze frozen) {
        Json::Array names;
        // Combined names are written out as their axes: Rotation comes back as RotationX,
        // RotationY and RotationZ.
        for (const auto& [name, axis] : std::span(kNames).first(6)) {
            if (HasAny(frozen, axis)) names.emplace_back(name);
        }
        return names;
    }
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::m_mass)
        .Field("drag", &RigidBody::m_drag)
        .Field("angularDrag", &RigidBody::m_angularDrag)
        .Field("frozen", &RigidBody::m_frozen)
        .Field("isKinematic", &RigidBody::m_isKinematic)
        .Field("detectCollisions", &RigidBody::m_detectCollisions)
        .Field("canSleep", &RigidBody::m_canSleep)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("interpolate", &RigidBody::interpolate)
        .Method("SetKinematic", &RigidBody::SetKinematic);
}

Vector3 RigidBody::Position() const {
    // The step's pose holds only while the body is enabled and its object has not been moved
    // since; otherwise the object's own position is the newer one.
    return IsActiveAndEnabled() && !m_proxy->WasMoved() ? m_proxy->pose.position : Owner().Position();
}

// For a push of 10 on a mass of 2, Impulse gives 5 and VelocityChange 10; Force and Acceleration
// give the same two figures times the length of a step.
Vector3 RigidBody::VelocityChange(Vector3 push, ForceMode mode) const {
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool overTime = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    return push * (overTime ? Time::kStep : 1) / (byMass ? m_mass : 1);
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (atOnce ? velocity : m_push) += VelocityChange(force, mode);
}

// In every mode this changes the angular velocity immediately; m_push holds no torque.
void RigidBody::AddTorque(Vector3 torque, ForceMode mode) { angularVelocity += VelocityChange(torque, mode); }

void RigidBody::AddExplosionForce(float force, Vector3 origin, float radius, float upward) {
    // At 4 from the origin with a radius of 10, the strength is 0.6.
    const float strength = 1 - InverseLerp(0, radius, Distance(Position(), origin));
    // Only the direction uses the lowered origin. For a body 3 to the side at the same height, an
    // upward of 4 gives a push of 0.6 sideways and 0.8 up.
    const Vector3 away = Normalized(Position() - (origin - kUp * upward));
    // A body exactly at that point has no direction away from it, so it goes straight up.
    AddForce((away == kZero ? kUp : away) * force * strength);
}

void RigidBody::OnCreated() { m_proxy = std::make_unique<detail::BodyProxy>(*this); }

void RigidBody::OnEnable() { World::Get<Simulation>().Add(*m_proxy); }

void RigidBody::OnDisable() {
    // Otherwise a push gathered before the body was switched off would act when it comes back.
    m_push = kZero;
    World::Get<Simulation>().Remove(*m_proxy);
}

}  // namespace kavrel
