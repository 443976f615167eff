#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/render/Renderer.h"

namespace kavrel {

class Animator;

/// A mesh bent by bones. It shows the nearest animator above it while that is enabled, and otherwise follows
/// the bone objects, active or not.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);
    Bounds WorldBounds() const override;

    Ref<Mesh> mesh;
    /// One for each joint of the mesh.
    std::vector<Ref<SceneObject>> bones;

private:
    friend class AnimationInstancing;
    friend Animator;

    void Submit(DrawList& list) override;
    Ref<Animator> GetAnimator() const;
    bool IsAnimated() const;
    Bounds BoundsAround(const SceneObject& center) const;
    SceneObject& BoneOf(const Joint& joint) const;
    /// In the order of the mesh's joints. Valid until the next call on any renderer.
    std::span<const LocalPose> Sample(const ClipBlend& blend) const;
    void PoseBones(const ClipBlend& blend) const;
    /// Without a blend, in the pose of the bone objects.
    void SubmitPose(DrawList& list, Material& look, const ClipBlend* blend) const;

    mutable std::optional<Ref<Animator>> m_animator;
};

}  // namespace kavrel
