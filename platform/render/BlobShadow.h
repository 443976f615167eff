#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

/// A soft disc on the ground under its object, fading with the height above it.
class BlobShadow final : public Renderer {
public:
    static void Describe(Type<BlobShadow>& type);
    Bounds WorldBounds() const override;

private:
    void Wake() override;
    void Submit(DrawList& list) override;
    Vector3 Caster() const;
    void FindGround(Vector3 caster);

    float m_radius = 0.42f;
    /// While this object is active the shadow lies under it instead: the hips of a ragdoll.
    Ref<SceneObject> m_follow;
    LayerMask m_ground = LayerMask::Of({0});

    std::optional<Vector3> m_castFrom;
    std::optional<Plane> m_floor;
};

}  // namespace kavrel
