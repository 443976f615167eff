// The scene after a defeat: the nearest zombies pile on the last survivor, and the rest scream.

#include "framework/time/ComponentExt.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"

namespace kavrel {
namespace {

// The depth starts at 0 for a zombie that touches the victim itself, so five layers eat and the
// sixth screams.
constexpr int kDeepestEater = 4;
constexpr float kTurningSeconds = 4;

}  // namespace

void Pawn::OnZombieGameOver(bool wasLastZombie) {
    const Ref<Pawn> victim = Crowd().LastSurvivor;
    // Bound to this pawn, and used only if it is the last one to turn.
    const Delegate<> turn{this, &Pawn::LastSurvivorChangeAppearance};
    if (m_isClimbing) {
        if (wasLastZombie) ComponentExt::InvokeNextFrame(this, turn);
        FreezeOnLadder();
    } else if (wasLastZombie) {
        m_body->SetFrozen(Freeze::All);
        m_animator->SetTrigger(PawnAnimator::IsDefeatedLast);
        // The defeat is played by the animator, so the pawn's own renderer has to show it.
        UpdateInstancingMode(InstancingMode::FORCE_OFF, false);
        ComponentExt::InvokeAfter(this, kTurningSeconds, turn);
    } else if (victim && victim->m_isClimbing) {
        PlayScreamAnim();
    } else if (victim) {
        // Replaces whatever else was in range, leaving the victim as the sole target.
        m_targetsInRange = {victim->m_mainCollider};
        m_isFocusingLastSurvivor = true;
    }
}

void Pawn::FreezeOnLadder() {
    m_animationBlockType = AnimationBlockType::ZOMBIE_WIN;
    // Stopping both the tween and the animator holds the pawn on its rung in mid-pose.
    m_climbTween.Kill();
    m_animator->SetEnabled(false);
}

void Pawn::JoinPile(Pawn& touched) {
    const bool isVictim = Crowd().LastSurvivor == &touched;
    // A zombie that is not in the pile has a depth of -1 and passes nothing on, so the pile grows
    // only outwards from the victim. Touching a zombie of depth 2 gives 3, which eats; touching
    // one of depth 4 gives 5, which screams.
    if (!isVictim && (touched.m_team != Team::ZOMBIE || touched.m_lastSurvivorContactDepth < 0)) return;
    m_lastSurvivorContactDepth = isVictim ? 0 : touched.m_lastSurvivorContactDepth + 1;
    m_lastSurvivorContactDepth <= kDeepestEater ? OnCollisionWithLastSurvivor() : PlayScreamAnim();
}

void Pawn::OnCollisionWithLastSurvivor() {
    const Ref<Pawn> victim = Crowd().LastSurvivor;
    if (!victim || !Owner().IsActive()) return;
    m_currentDir = Normalized(victim->Owner().Position() - Owner().Position());
    // The random delay keeps the eaters out of step, but steering is blocked and the body frozen
    // at once.
    ComponentExt::InvokeAfter(this, Random::Range(0.0f, 0.8f), [this] {
        m_animator->SetTrigger(PawnAnimator::IsEating);
        ForceClip(BITING_ANIM_ID, kClipFade);
    });
    m_animationBlockType = AnimationBlockType::ZOMBIE_WIN;
    m_body->SetFrozen(Freeze::All);
}

void Pawn::PlayScreamAnim() {
    m_animationBlockType = AnimationBlockType::ZOMBIE_WIN;
    ComponentExt::InvokeAfter(this, Random::Range(0.0f, 1.5f), [this] {
        // One rate goes to both the animator and the instanced animation, so the scream has the
        // same pace whichever is on show.
        const float rate = Random::Range(0.5f, 1.5f);
        m_animator->SetTrigger(PawnAnimator::IsDefeated);
        m_animator->SetFloat(PawnAnimator::DefeatAnimMult, rate);
        m_animInstancing->SetPlaySpeed(rate);
        ForceClip(SCREAM_ANIM_ID, kClipFade);
    });
}

void Pawn::OnBittingEnd() { ForceClip(SCREAM_ANIM_ID, kClipFade); }

void Pawn::LastSurvivorChangeAppearance() {
    const bool replaced = Crowd().GetCurrentSkin()->SkinConverionType == SkinConversionType::REPLACE;
    // With a replacing skin a zombie clone takes over and this pawn is unspawned, so everything
    // below must act on `standing`. Otherwise the same pawn just changes its materials.
    Pawn& standing = replaced ? *CreateCloneWithTeam(Team::ZOMBIE) : *this;
    if (replaced) {
        standing.UpdateTeamInternal(Team::ZOMBIE, true);
        Unspawn();
    }
    standing.WearTeamMaterial(Team::ZOMBIE);
    standing.WearLowQualityMaterial(Team::ZOMBIE, true);
    PawnFXManager::Play(PawnEffects().TurnIntoZombieFX, standing.Owner().Position());
    if (!standing.m_isClimbing) standing.m_animator->SetTrigger(PawnAnimator::StandUpLast);
}

}  // namespace kavrel
