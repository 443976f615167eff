#pragma once

#include <map>
#include <vector>

#include "platform/base/NameId.h"
#include "platform/scene/World.h"

namespace kavrel {

class AnimationClip;
class Animator;
class Material;
class MeshRenderer;
class Texture;

/// One material for each baked clip and skin, so that the pawns that share it are drawn together.
class MatManager final : public System {
public:
    static MatManager& GetInstance() { return World::Get<MatManager>(); }
    std::map<std::string, Ref<Material>> matDic;
};

/// Keeps a plain renderer, whose material plays baked poses, in step with a pawn's animator.
class LoadAniTexture final : public Component {
public:
    static void Describe(Type<LoadAniTexture>& type);

    /// Has the current state applied anew, with the materials of this key.
    void ResetData(std::string skinKey);
    void CloneMaterialInstance(Ref<Material>, std::string skinKey) { ResetData(std::move(skinKey)); }
    void PreLoadAniTexture(std::span<const std::string> clipNames) const;

private:
    void OnCreated() override;
    void Update() override;
    std::string PathOf(const std::string& clipName) const;
    void PlayAnimation(const AnimationClip& clip, float passSeconds, float offset);
    /// `time` is the length of one pass over the texture, `offset` when the pass began.
    void SetProperty(bool isLoop, float time, float offset) const;
    void ShowTexture(const std::string& path) const;

    /// Shares materials through the MatManager, instead of changing the renderer's own.
    bool isBatch = true;
    std::string aniTexture_name;
    Ref<MeshRenderer> meshRenderer;
    Ref<Animator> ani;

    std::string skinName;
    std::string curAniName;
    NameId curAniHash;
};

}  // namespace kavrel
