#include "platform/render/BlobShadow.h"

#include "platform/assets/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/Rendering.h"

namespace kavrel {
namespace {

/// The height at which the shadow has faded away.
constexpr float kReach = 3;
/// Keeps the disc clear of the ground, and of the trim that lies on it.
constexpr float kLift = 0.04f;
/// A crowd cannot afford a ray each in every frame, so the ground found last serves for this far.
constexpr float kRecastDistance = 0.5f;

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Base<Renderer>()
        .Field("radius", &BlobShadow::m_radius)
        .Field("follow", &BlobShadow::m_follow)
        .Field("ground", &BlobShadow::m_ground);
}

void BlobShadow::Wake() {
    if (!material) material = Assets::Load<Material>("materials/shadow");
}

Vector3 BlobShadow::Caster() const {
    return (m_follow && m_follow->IsActive() ? *m_follow : Owner()).Position();
}

Bounds BlobShadow::WorldBounds() const {
    const float across = 2 * m_radius * std::abs(Owner().WorldScale().x);
    return {Caster() - kUp * (kReach / 2), {across, kReach + across, across}};
}

void BlobShadow::FindGround(Vector3 caster) {
    if (m_castFrom && Distance(caster, *m_castFrom) < kRecastDistance) return;
    m_castFrom = caster;
    m_floor.reset();
    const std::optional<RayHit> hit =
        Physics::Raycast({caster + kUp * kRecastDistance, -kUp}, 2 * kReach, m_ground);
    if (hit && hit->normal.y > 0.5f) m_floor = Plane{hit->normal, -Dot(hit->normal, hit->point)};
}

void BlobShadow::Submit(DrawList& list) {
    const Vector3 caster = Caster();
    FindGround(caster);
    if (!m_floor) return;
    const float height = m_floor->DistanceTo(caster) / m_floor->normal.y;
    InstanceValues values = block.Over(material->Instanced());
    values.color.a *= InverseLerp(kReach, 0, height);

    const Vector3 across(2 * m_radius * std::abs(Owner().WorldScale().x));
    const Matrix4 pose =
        PoseMatrix(caster + kUp * (kLift - height), FromToRotation(-kForward, m_floor->normal), across);
    list.Add(World::Get<Rendering>().Quad(), *material, pose, values);
}

}  // namespace kavrel
