/*
 * Watches the animator each frame and, when its state changes, switches a plain renderer to the
 * texture baked from that state's clip. Update derives the timing, PlayAnimation skips a clip that
 * is already showing, and ShowTexture and SetProperty apply the result. In batch mode the
 * materials come from a table shared through MatManager, while the timing stays with each
 * renderer.
 */
#include "gameplay/effects/LoadAniTexture.h"

#include <bit>

#include "gameplay/effects/TextUtil.h"
#include "kit/effects/ShaderProperties.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"

namespace kavrel {
namespace {

using Ovd::Scripts::Core::TextUtil;

constexpr float kEndlessLoops = 99999;

/// A baked texture has this many rows, however many frames its clip has.
float BakedFrames(const AnimationClip& clip) {
    // Rounds the frame count to the nearest power of two, and a tie goes up: 20 frames give 16 (4
    // away against 12), 24 give 32. At least one frame is assumed, so bit_floor never yields 0.
    const auto frames = std::max(ToInt<uint32_t>(clip.frameRate * clip.Length()), 1u);
    const uint32_t below = std::bit_floor(frames);
    return static_cast<float>(frames - below < below * 2 - frames ? below : below * 2);
}

constexpr std::array kBakedProperties{ShaderProperties::AnimMap, ShaderProperties::LoopNum,
                                      ShaderProperties::TimeOffset, ShaderProperties::AnimSpeed};

}  // namespace

void LoadAniTexture::Describe(Type<LoadAniTexture>& type) {
    type.Field("isBatch", &LoadAniTexture::isBatch)
        .Field("aniTexture_name", &LoadAniTexture::aniTexture_name)
        .Field("meshRenderer", &LoadAniTexture::meshRenderer)
        .Field("ani", &LoadAniTexture::ani);
}

void LoadAniTexture::ResetData(std::string skinKey) {
    skinName = std::move(skinKey);
    // Both memories must go: the state name alone would stop Update, and the clip name alone would
    // stop PlayAnimation.
    curAniName.clear();
    curAniHash = {};
}

std::string LoadAniTexture::PathOf(const std::string& clipName) const {
    // With the name "Zed" and the clip "Run" this gives "Zed/Zed_Run.animMap".
    const FormatValue values[] = {aniTexture_name, aniTexture_name, clipName, ".animMap"};
    return TextUtil::Format("{0}/{1}_{2}{3}", values);
}

void LoadAniTexture::PreLoadAniTexture(std::span<const std::string> clipNames) const {
    for (const std::string& clipName : clipNames) Assets::Resource<Texture>(PathOf(clipName));
}

void LoadAniTexture::OnCreated() { meshRenderer->Require(kBakedProperties); }

void LoadAniTexture::Update() {
    const Animator::StateInfo state = ani->CurrentState();
    if (!state.clip || state.name == curAniHash) return;
    curAniHash = state.name;
    const AnimationClip& clip = *state.clip;
    // Whole loops are dropped: a normalizedTime of 2.25 in a one-second clip means 0.25 seconds
    // played. The offset is negative, which puts the start of the pass in the past and lets the
    // texture join the animator midway.
    const float played = (state.normalizedTime - std::trunc(state.normalizedTime)) * clip.Length();
    PlayAnimation(clip, BakedFrames(clip) / clip.frameRate / state.speed, -1 / clip.frameRate - played);
}

void LoadAniTexture::PlayAnimation(const AnimationClip& clip, float passSeconds, float offset) {
    if (curAniName == clip.Name()) return;
    curAniName = clip.Name();
    ShowTexture(PathOf(curAniName));
    SetProperty(clip.loop, passSeconds, offset);
}

// The timing lives in the renderer's own block, so that the pawns that share a material keep their own.
void LoadAniTexture::SetProperty(bool isLoop, float time, float offset) const {
    PropertyBlock& block = meshRenderer->block;
    block.SetFloat(ShaderProperties::LoopNum, isLoop ? kEndlessLoops : 1);
    block.SetFloat(ShaderProperties::TimeOffset, Rendering::ShaderTime() + offset);
    block.SetFloat(ShaderProperties::AnimSpeed, time);
}

void LoadAniTexture::ShowTexture(const std::string& path) const {
    if (!isBatch)
        return meshRenderer->OwnMaterial().SetTexture(ShaderProperties::AnimMap,
                                                      Assets::Resource<Texture>(path));
    // The lookup inserts an empty entry for a new pair of path and skin, and the reference lets it
    // be filled in place. The first renderer to need the pair supplies the material that is
    // copied.
    Ref<Material>& shared = MatManager::GetInstance().matDic[TextUtil::Format("{0}_{1}", path, skinName)];
    if (!shared) {
        shared = Assets::Copy(meshRenderer->material);
        shared->SetTexture(ShaderProperties::AnimMap, Assets::Resource<Texture>(path));
    }
    meshRenderer->material = shared;
}

}  // namespace kavrel
