/*
 * Scales a tutorial arrow in and out, and can keep it above the zombie that is furthest forward.
 * Showing may happen repeatedly, but the first hiding is final, whether it comes from a shot
 * object, the end camera or the last zombie's death. In following mode it is the parent that
 * moves, while the arrow's own transform carries the scale animation.
 */
#include "gameplay/hud/IndicatorArrow.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/TextMesh.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr Vector3 kOverHead{0, 2, 0};
constexpr float kFollowSpeed = 10;

}  // namespace

void IndicatorArrow::Describe(Type<IndicatorArrow>& type) {
    type.Field("m_text", &IndicatorArrow::m_text)
        .Field("m_followZombies", &IndicatorArrow::m_followZombies)
        .Method("Show", &IndicatorArrow::Show)
        .Method("Hide", &IndicatorArrow::Hide);
}

void IndicatorArrow::Start() {
    Owner().SetActive(false);
    // Has to be read before Show, which scales the arrow up from zero to this size.
    m_originalScale = Owner().LocalScale();
    m_text->Owner().SetLocalRotation(Euler(0, IsLevelMirrored() ? 180 : 0, 0));
}

void IndicatorArrow::Show() {
    // An object shot before its arrow was due has already hidden it, and a later Show must not
    // bring it up.
    if (m_alreadyHidden || !Dosage::ShowTutorialArrow) return;
    Owner().SetActive(true);
    m_tween.Kill();
    m_tween = Tween::Scale(Owner(), m_originalScale, kScaleSeconds).From(kZero).SetEase(Ease::OutBack);
}

void IndicatorArrow::Hide() {
    // LateUpdate can ask for this in many frames in a row; a second tween would start the
    // shrinking over and put off the end.
    if (std::exchange(m_alreadyHidden, true)) return;
    m_tween.Kill();
    m_tween = Tween::Scale(Owner(), 0, kScaleSeconds).SetEase(Ease::InCubic);
    m_tween.OnComplete(this, [this] { Owner().SetActive(false); });
}

void IndicatorArrow::LateUpdate() {
    if (!m_followZombies) return;
    if (SingletonHelper::Get<CameraController>()->IsEndGameCameraActive) Hide();

    const auto& zombies = Crowd().GetPawnsInTeam(Team::ZOMBIE);
    if (zombies.empty()) {
        // No zombies at the start only means that none has come yet. The arrow is given up when
        // there were some and they are gone.
        if (m_alreadyUsed) Hide();
        return;
    }
    m_alreadyUsed = true;
    // The leader is the zombie with the largest z, chosen anew in each frame.
    const auto leader =
        std::ranges::max(zombies, {}, [](const auto& zombie) { return zombie->Owner().Position().z; });
    SceneObject& holder = *Owner().Parent();
    const Vector3 goal = leader->HeadPosition() + kOverHead;
    // Glides at 10 units a second, so a change of leader does not make the arrow jump.
    holder.SetPosition(MoveTowards(holder.Position(), goal, kFollowSpeed * Time::Delta()));
}

void IndicatorArrowHider::Describe(Type<IndicatorArrowHider>& type) {
    type.Base<Interactible>().Field("m_indicatorArrow", &IndicatorArrowHider::m_indicatorArrow);
}

void IndicatorArrowHider::OnUsed(Vector3) {
    // One call is enough, as the arrow never comes back after it.
    if (UseCount == 0) m_indicatorArrow->Hide();
}

}  // namespace kavrel
