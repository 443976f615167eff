/*
 * Gives each collider a proxy that stands for it in the simulation from enable to disable. The
 * subclasses supply only the dimensions, through ShapeAt, which takes the object's scale into
 * account. A later change just marks the proxy stale, so several changes in a row can share one
 * rebuild.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/detail/Simulation.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Type.h"

namespace kavrel {

using detail::ShapeSource;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::m_center)
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("friction", &Collider::m_friction);
}

Ref<RigidBody> Collider::Body() const { return Owner().GetComponentInParent<RigidBody>(); }

Vector3 Collider::Center() const {
    return Owner().Position() + Owner().Rotation() * (m_center * Owner().WorldScale());
}

void Collider::Reshape() {
    // There is no proxy before OnCreated, which builds the shape from the current fields anyway.
    if (m_proxy) m_proxy->stale = true;
}

void Collider::OnCreated() {
    m_proxy = std::make_unique<detail::ColliderProxy>(*this);
    m_proxy->UpdateShape();
}

void Collider::OnEnable() { World::Get<Simulation>().Add(*m_proxy); }

void Collider::OnDisable() { World::Get<Simulation>().Remove(*m_proxy); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

ShapeSource BoxCollider::ShapeAt(Vector3 scale) const {
    // Half extents, kept positive when the scale mirrors: a size of 2 at scale -3 gives 3.
    return {ShapeSource::Kind::Box, glm::abs(m_size * scale) / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

ShapeSource SphereCollider::ShapeAt(Vector3 scale) const {
    const Vector3 radii = glm::abs(scale) * m_radius;
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return {ShapeSource::Kind::Sphere, Vector3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("axis", &CapsuleCollider::m_axis);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

ShapeSource CapsuleCollider::ShapeAt(Vector3 scale) const {
    const int along = static_cast<int>(m_axis);
    scale = glm::abs(scale);
    // The wider of the two cross axes sets the radius. With radius 0.5, height 2, axis Y and scale
    // (1, 3, 2), the radius is 1 and the half height 3, so the extents are (1, 3, 1).
    Vector3 extents(m_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]));
    // Half the height is never less than the radius; a capsule that is too short ends up as a
    // ball.
    extents[along] = std::max(extents[along], m_height * scale[along] / 2);
    return {ShapeSource::Kind::Capsule, extents, along};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::m_mesh);
}

ShapeSource MeshCollider::ShapeAt(Vector3 scale) const {
    // Contacts casts a trigger's shape to a convex one, so a trigger must never get the triangles.
    return {.kind = IsTrigger() || Body() ? ShapeSource::Kind::Hull : ShapeSource::Kind::Triangles,
            .extents = scale,
            .mesh = m_mesh};
}

}  // namespace kavrel
