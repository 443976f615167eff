#include "platform/render/BlobShadow.h"

#include "platform/assets/Assets.h"
#include "platform/render/Rendering.h"

namespace kavrel {
namespace {

/// The height at which the shadow has faded away.
constexpr float kReach = 3;
/// Keeps the disc clear of the ground, and of the trim that lies on it.
constexpr float kLift = 0.04f;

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

void BlobShadow::Submit(DrawList& list) {
    const float across = 2 * m_radius * std::abs(Owner().WorldScale().x);
    list.Add(World::Get<Rendering>().Quad(), *material,
             PoseMatrix(Caster() + kUp * kLift, Euler(90, 0, 0), Vector3(across)),
             block.Over(material->Instanced()));
}

}  // namespace kavrel
