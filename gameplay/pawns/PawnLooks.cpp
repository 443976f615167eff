// Which of its three renderers shows a pawn, and in what. A crowd is drawn by the instancing component;
// ragdolls, mini-bosses and the burning by their own skinned renderer; on a weak device, by a mesh with baked
// animation.

#include "framework/pools/MasterPool.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/effects/LoadAniTexture.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "kit/animation/AnimatorParameters.h"
#include "kit/effects/ShaderProperties.h"
#include "meta/debug/UAWndow.h"
#include "meta/settings/QSkinItem.h"
#include "meta/startup/CheckDevice.h"
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"

namespace kavrel {
namespace {

// Joins team and skin, so that each pair has baked data of its own.
std::string BakedMaterialKey(Team team) {
    return std::string(EnumName(team)) + Crowd().GetCurrentSkin()->Asset::Name();
}

}  // namespace

bool Pawn::UsesInstancing() { return World::Get<InstancingManager>().useInstancing; }

SceneObject& Pawn::SkeletonRoot() const {
    // A ragdoll's animator is off, and its bones are left as physics has put them.
    if (m_animator->IsActiveAndEnabled()) m_animator->ApplyPose();
    return *m_skeletonRoot;
}

void Pawn::ResetRenderers() {
    // One value for the whole world, although each pawn that is reset writes it again.
    useLowQuality = CheckDevice::IsLowQuality();
    m_instancingMode =
        UsesInstancing() && !preventInstancing ? InstancingMode::AUTO : InstancingMode::FORCE_OFF;
    m_animInstancing->SetEnabled(m_instancingMode == InstancingMode::AUTO && !useLowQuality);
    m_meshRenderer->SetEnabled(m_instancingMode == InstancingMode::FORCE_OFF);
    // A pooled pawn may have burnt in its last life.
    SetDissolve(1);
}

void Pawn::ShowInstanced(bool instanced) {
    // Low quality overrules the mode, so callers may ask for instancing without checking the
    // device.
    instanced = instanced && !useLowQuality;
    m_animInstancing->SetEnabled(instanced);
    m_meshRenderer->SetEnabled(!instanced);
}

void Pawn::InitQualityMode() {
    ChangeRenderer(useLowQuality);
    // `ChangeRenderer` leaves the instancing component alone when instancing is switched off, so
    // it is set here in any case.
    m_animInstancing->SetEnabled(m_instancingMode != InstancingMode::FORCE_OFF && !useLowQuality);
}

// Swaps the full model and the baked mesh, and leaves the instancing mode as it was.
void Pawn::ChangeRenderer(bool toUseLowQuality) {
    m_meshRenderer_new->Owner().SetActive(toUseLowQuality);
    m_skinmeshRenderer_new->Owner().SetActive(!toUseLowQuality);
    if (UsesInstancing()) ShowInstanced(m_instancingMode != InstancingMode::FORCE_OFF);
}

void Pawn::UpdateInstancingMode(InstancingMode mode, bool preventIfForceOff) {
    // With `preventIfForceOff` a caller gives way to a pawn that is already shown by its own
    // renderer, instead of pulling it back.
    if (!UsesInstancing() || (preventIfForceOff && m_instancingMode == InstancingMode::FORCE_OFF)) return;
    const bool mustBeOff = preventInstancing || m_inRagdoll || SizeIndex > 0;
    // Ragdolls, mini-bosses and pawns barred from instancing can be switched off here but not on:
    // a pawn of size 1 that asks for FORCE_ON keeps its mode.
    if (mustBeOff && mode != InstancingMode::FORCE_OFF) return;
    m_instancingMode = mode;
    ShowInstanced(mode != InstancingMode::FORCE_OFF);
}

void Pawn::ForceClip(Clip clip, float fade) {
    // Leaving AUTO makes `UpdateAnimationAuto` return early; otherwise it would fade back to
    // running or idling. The clip is set even if the mode is refused.
    UpdateInstancingMode(InstancingMode::FORCE_ON, true);
    m_animInstancing->CrossFade(clip, fade);
}

void Pawn::UpdateAnimationAuto(float speed) {
    if (m_instancingMode != InstancingMode::AUTO) return;
    // A speed of 0.9 still idles, and 1 runs.
    const bool running = speed >= 1;
    const Clip clip = m_team == Team::SURVIVOR ? (running ? SURVIVOR_RUN_ANIM_ID : SURVIVOR_IDLE_ANIM_ID)
                                               : (running ? ZOMBIE_RUN_ANIM_ID : ZOMBIE_IDLE_ANIM_ID);
    AnimationInstancing& instancing = *m_animInstancing;
    // Fading only on a change keeps the current clip from starting over at each call.
    if (clip != instancing.CurrentClip()) {
        instancing.CrossFade(clip, kClipFade);
        if (running) {
            instancing.SetPlaySpeed(m_animator->GetFloat(PawnAnimator::AnimSpeed));
            // Enters the run at the animator's own point in its stride: a state time of 0.25 in a
            // clip of 40 frames gives frame 10.
            instancing.SetCurrentFrame(m_animator->GetFloat(PawnAnimator::AnimStateTime) *
                                       static_cast<float>(instancing.FrameCount(clip)));
        }
    }
    // Brings the instanced pawn back if something else has turned its component off while the mode
    // stayed AUTO.
    if (!instancing.IsEnabled() && !useLowQuality && UsesInstancing()) ShowInstanced(true);
}

void Pawn::CopyLooksTo(Pawn& copy) const {
    const Animator::StateInfo state = m_animator->CurrentState();
    copy.m_animator->CopyParameters(*m_animator);
    // Starting at the same point of the same state lets the copy go on in mid-movement, without a
    // visible jump.
    copy.m_animator->Play(state.name, state.normalizedTime);
    if (!UsesInstancing()) return;

    copy.m_instancingMode = m_instancingMode;
    copy.ShowInstanced(m_instancingMode != InstancingMode::FORCE_OFF);
    if (!m_isClimbing) return;
    // `UpdateAnimationAuto` picks only running and idling clips, so a climber's clip and frame
    // have to be handed over here.
    copy.m_animInstancing->Play(CLIMB_LADDER_ANIM_ID);
    copy.m_animInstancing->SetCurrentFrame(m_animInstancing->CurrentFrame());
}

void Pawn::WearTeamMaterial(Team team) {
    // The team's number picks both the instanced variant and the skin's material, so both must
    // list the teams in the order of the enum.
    if (UsesInstancing()) m_animInstancing->SetVariant(static_cast<int>(team));
    m_meshRenderer->material = Crowd().GetCurrentSkin()->PawnMaterials[static_cast<int>(team)];
}

void Pawn::WearLowQualityMaterial(Team team, bool changeMaterial) {
    if (changeMaterial)
        m_meshRenderer_new->material =
            Crowd().GetCurrentSkin()->PawnMaterials_lowQuality[static_cast<int>(team)];
    ChangeRenderer(useLowQuality);
    // The baked data follows the team even when the material is left as it is.
    loadAniTexture->ResetData(BakedMaterialKey(team));
}

void Pawn::WearDeadMaterial() {
    const QSkinItem& skin = *Crowd().GetCurrentSkin();
    m_meshRenderer->material = skin.DeadPawnMaterial;
    loadAniTexture->CloneMaterialInstance(skin.DeadPawnMaterial_lowQuality, BakedMaterialKey(m_team));
    m_meshRenderer_new->material = skin.DeadPawnMaterial_lowQuality;
    // A baked animation cannot follow a ragdoll's bones, so even a weak device shows the full
    // model for a corpse.
    if (useLowQuality) ChangeRenderer(false);
}

// 1 shows the pawn whole, and 0 shows it fully dissolved.
void Pawn::SetDissolve(float whole) { m_meshRenderer->block.SetFloat(ShaderProperties::Dissolve, whole); }

void Pawn::PlayOverHead(Ref<ParticleSystem> effect, Ref<ParticleSystem> mirrored) const {
    if (SingletonHelper::Get<UAWndow>()->DisablePawnFX) return;
    // The end screens' buttons lie over the crowd, and a bubble would crowd them.
    if (const NEGameState state = GameState();
        state == NEGameState::GAMEOVER || state == NEGameState::VICTORY)
        return;
    PawnFXManager::Play(IsLevelMirrored() ? mirrored : effect, HeadPosition() + kUp);
}

}  // namespace kavrel
