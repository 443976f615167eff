/*
 * Draws a mesh bent by joints, in a pose that comes from one of two places. While an animator
 * drives it, Submit samples the clip blend and computes the joint matrices straight from it;
 * otherwise it takes the world matrices of the bone objects. PoseBones is the separate way to copy
 * a sampled pose onto those objects. Poses run in the order of the mesh's joints, but bones and
 * matrices are indexed by a joint's slot.
 */
#include "platform/animation/SkinnedMeshRenderer.h"

#include "platform/animation/Animator.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

/// How many times its own size a mesh may reach from its origin: a clip can carry it a few steps away.
constexpr float kReach = 2;

void SampleInto(std::vector<LocalPose>& pose, Mesh& mesh, ClipBlend::Point point) {
    // Starting from the rest pose gives a full set of joints even when the blend has no clip at
    // this end.
    pose.clear();
    for (const Joint& joint : mesh.joints) pose.push_back(joint.rest);
    if (point.clip) point.clip->Sample(point.seconds, mesh, pose);
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh)
        .Field("bones", &SkinnedMeshRenderer::bones);
}

Ref<Animator> SkinnedMeshRenderer::GetAnimator() const {
    // The outer optional tells "not looked up yet" from "none found", so a renderer with no
    // animator above it does not search again on each call.
    if (!m_animator) m_animator = Owner().GetComponentInParent<Animator>();
    return *m_animator;
}

bool SkinnedMeshRenderer::IsAnimated() const {
    const Ref<Animator> animator = GetAnimator();
    return animator && animator->IsActiveAndEnabled() && animator->Controller();
}

SceneObject& SkinnedMeshRenderer::BoneOf(const Joint& joint) const {
    const auto slot = static_cast<size_t>(joint.slot);
    // A negative slot turns into a huge index here and fails the range check, so it gets the
    // owner, like an empty entry.
    return slot < bones.size() && bones[slot] ? *bones[slot] : Owner();
}

Bounds SkinnedMeshRenderer::BoundsAround(const SceneObject& center) const {
    const float size = mesh ? Length(mesh->GetBounds().size * center.WorldScale()) : 0;
    // The mesh's scaled diagonal serves as its size in all directions: a diagonal of 3 gives a box
    // 12 wide, reaching 6 each way.
    return {center.Position(), Vector3(2 * kReach * size)};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (IsAnimated() || !mesh || mesh->joints.empty()) return BoundsAround(Owner());
    Bounds bounds = BoundsAround(BoneOf(mesh->joints.front()));
    // The first bone shows where the mesh is, so the allowance for being carried away is taken out
    // again: a box 12 wide becomes 6.
    bounds.size /= kReach;
    return bounds;
}

std::span<const LocalPose> SkinnedMeshRenderer::Sample(const ClipBlend& blend) const {
    static std::vector<LocalPose> pose;
    static std::vector<LocalPose> fading;
    SampleInto(pose, *mesh, blend.current);
    // At full weight the previous clip no longer shows, so it is not sampled.
    if (blend.weight >= 1) return pose;

    SampleInto(fading, *mesh, blend.previous);
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Lerp(fading[i].position, pose[i].position, blend.weight),
                   Unpack(MixRotations(Pack(fading[i].rotation), Pack(pose[i].rotation), blend.weight)),
                   Lerp(fading[i].scale, pose[i].scale, blend.weight)};
    }
    return pose;
}

void SkinnedMeshRenderer::PoseBones(const ClipBlend& blend) const {
    if (!mesh) return;
    for (size_t i = 0; const LocalPose& pose : Sample(blend)) {
        SceneObject& bone = BoneOf(mesh->joints[i++]);
        // The owner stands in for a missing bone; posing it would move the renderer's own object.
        if (&bone == &Owner()) continue;
        bone.SetLocalPose(pose.position, pose.rotation);
        if (bone.LocalScale() != pose.scale) bone.SetLocalScale(pose.scale);
    }
}

void SkinnedMeshRenderer::SubmitPose(DrawList& list, Material& look, const ClipBlend* blend) const {
    if (!mesh || mesh->joints.empty()) return;
    static std::vector<Matrix4> matrices;
    const std::vector<Joint>& joints = mesh->joints;
    matrices.resize(joints.size());

    const std::span<const LocalPose> pose = blend ? Sample(*blend) : std::span<const LocalPose>();
    for (size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        if (!blend) {
            matrices[joint.slot] = BoneOf(joint).WorldMatrix();
            continue;
        }
        // The parent's matrix is read from this same pass, so a parent must come before its
        // children in the mesh's joints. A joint without one hangs from the scene parent of its
        // bone.
        const Matrix4& parent =
            joint.parent >= 0 ? matrices[joints[joint.parent].slot] : BoneOf(joint).Parent()->WorldMatrix();
        matrices[joint.slot] = parent * PoseMatrix(pose[i].position, pose[i].rotation, pose[i].scale);
    }
    // Has to wait for the loop above, where children still need their parent's plain world matrix.
    for (const Joint& joint : joints) matrices[joint.slot] *= joint.inverseBind;
    list.AddSkinned(*mesh, look, matrices, block.Over(look.Instanced()));
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!material) return;
    if (!IsAnimated()) return SubmitPose(list, *material, nullptr);
    const ClipBlend blend = GetAnimator()->Blend();
    SubmitPose(list, *material, &blend);
}

}  // namespace kavrel
