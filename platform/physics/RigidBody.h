#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

namespace detail {
struct BodyProxy;
}

/// The world axes along and about which a body may not move. In data, a list such as ["X", "Rotation"].
enum class Freeze : uint8_t {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = X | Y | Z,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) { return static_cast<Freeze>(uint8_t(a) | uint8_t(b)); }
constexpr bool HasAny(Freeze frozen, Freeze axes) { return (uint8_t(frozen) & uint8_t(axes)) != 0; }

/// A force or an acceleration acts during the next step only; an impulse or a velocity change at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets physics move its object, with the colliders on and under it. Moving the object puts the body there.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return m_mass; }
    /// Moved only by code. It still pushes other bodies.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic) { Change(m_isKinematic, kinematic); }
    bool DetectsCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool detect) { Change(m_detectCollisions, detect); }
    Freeze Frozen() const { return m_frozen; }
    void SetFrozen(Freeze frozen) { Change(m_frozen, frozen); }

    /// Where the last step left it. Its object may be up to a step behind, to be drawn smoothly.
    Vector3 Position() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Takes the body's inertia to be its mass.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Falls off linearly to nothing at `radius`, and pushes away from a point `upward` below the origin.
    void AddExplosionForce(float force, Vector3 origin, float radius, float upward = 0);

    Vector3 velocity{};
    /// Radians per second.
    Vector3 angularVelocity{};
    bool useGravity = true;
    /// Draws it between its last two steps.
    bool interpolate = true;

private:
    friend detail::BodyProxy;
    friend class Simulation;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    template <class T>
    void Change(T& setting, T value) {
        m_stale |= std::exchange(setting, value) != value;
    }
    Vector3 VelocityChange(Vector3 push, ForceMode mode) const;

    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    Freeze m_frozen = Freeze::None;
    bool m_isKinematic = false;
    bool m_detectCollisions = true;
    bool m_canSleep = true;
    bool m_stale = true;
    /// What forces will add to the velocity in the next step.
    Vector3 m_push{};
    std::unique_ptr<detail::BodyProxy> m_proxy;
};

}  // namespace kavrel
