/*
 * Shows a rising popup on the screen for each kill and pays the level's money for it. A kill close
 * to a visible popup of the same kind joins it and raises its amount; otherwise one is taken from
 * the pool, placed and then enabled, which starts its animations. The rise ends by starting the
 * shrinking, and the shrinking ends by deactivating the popup, which frees its place for the next
 * kill.
 */
#include "gameplay/hud/PlusOneFX.h"

#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr int kPopupsOfAKind = 20;
constexpr Vector3 kRise{0, 30, 0};
constexpr float kRiseSeconds = 0.4f;
constexpr float kScaleSeconds = 0.3f;
/// The room that one popup takes, in canvas units: its amount and icon side by side.
constexpr Vector2 kFootprint{90, 45};
constexpr float kJoinPunch = 0.2f;
constexpr float kJoinPunchSeconds = 0.15f;

/// "+1" shown for three kills reads "+3". A text with no number in it stays as it is.
std::string Multiplied(const std::string& text, int times) {
    // Works on the last run of digits: in "+10$" end is 3 and begin is 1, so three kills give
    // "+30$". When no digit is found, npos + 1 wraps to 0.
    const size_t end = text.find_last_of("0123456789") + 1;
    if (end == 0) return text;
    const size_t begin = text.find_last_not_of("0123456789", end - 1) + 1;
    const long one = std::stol(text.substr(begin, end - begin));
    return text.substr(0, begin) + std::to_string(one * times) + text.substr(end);
}

}  // namespace

bool KillPopup::Overlaps(Vector3 screenPosition) const {
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->RootCanvas().ScaleFactor() : 1;
    // Measured in canvas units so that the footprint holds at any resolution: at a scale of 2, a
    // gap of 100 pixels is 50 units, which is within the 90 of the width.
    const Vector3 gap = glm::abs(screenPosition - Owner().Position()) / pixelsPerUnit;
    return gap.x < kFootprint.x && gap.y < kFootprint.y;
}

void KillPopup::Join() {
    ++m_kills;
    ShowAmount();
    // The popup may already be shrinking, and would vanish with the new kill on it.
    m_scaleDown.Pause();
    // While the popup is still growing, a punch would fight over its scale. After that, the scale
    // is set to 1 first, as an interrupted punch or shrink may have left it elsewhere.
    if (!m_scaleUp.IsPlaying()) {
        m_punch.Kill();
        Owner().SetLocalScale(kOne);
        m_punch = Tween::PunchScale(Owner(), Vector3(kJoinPunch), kJoinPunchSeconds, 1, 1);
    }
    // The goal stays the one set at spawning, so joined kills keep the popup up for longer without
    // sending it higher.
    m_pseudoSequence.Retarget(m_riseEnd).Restart();
}

void KillPopup::ShowAmount() {
    if (m_amount) m_amount->SetText(Multiplied(m_oneKill, m_kills));
}

void KillPopup::Wake() {
    m_amount = Owner().GetComponentInChildren<Text>(Inactive::Include);
    // The amount is always multiplied from this text. Using the shown one would turn "+3" into
    // "+12" at the fourth kill.
    if (m_amount) m_oneKill = m_amount->GetText();
    m_scaleDown = Tween::Scale(Owner(), 0, kScaleSeconds).From(kOne).SetEase(Ease::InCubic).Keep().Pause();
    m_scaleDown.OnComplete(this, [this] { Owner().SetActive(false); });
    m_scaleUp = Tween::Scale(Owner(), 1, kScaleSeconds).From(kZero).SetEase(Ease::OutBack).Keep().Pause();
    m_pseudoSequence = Tween::LocalPosition(Owner(), kZero, kRiseSeconds).Keep().Pause();
    m_pseudoSequence.OnComplete(this, [this] { m_scaleDown.Restart(); });
}

void KillPopup::OnEnable() {
    m_kills = 1;
    ShowAmount();
    m_scaleDown.Pause();
    m_punch.Kill();
    // Taken from the position at this moment, so the popup has to be in place before it is
    // enabled.
    m_riseEnd = Owner().LocalPosition() + kRise;
    m_pseudoSequence.Retarget(m_riseEnd).Restart();
    m_scaleUp.Restart();
}

void KillPopup::OnDisable() {
    if (!m_pseudoSequence.IsPlaying()) return;
    // The kept tweens would otherwise run on while the popup is inactive, and their callbacks with
    // them.
    for (const Tween& tween : {m_pseudoSequence, m_scaleUp, m_scaleDown}) tween.Pause();
}

void KillPopup::PhysicsStep() {
    if (SingletonHelper::Get<CameraController>()->IsEndGameCameraActive) Owner().SetActive(false);
}

void PlusOneFXManager::Describe(Type<PlusOneFXManager>& type) {
    type.Field("m_fxPrefab", &PlusOneFXManager::m_fxPrefab)
        .Field("m_headShotFXPrefab", &PlusOneFXManager::m_headShotFXPrefab);
}

void PlusOneFXManager::Wake() {
    SingletonHelper::InitSingleton<PlusOneFXManager>(this);
    MasterPool::RegisterObject(m_fxPrefab, true, kPopupsOfAKind, Owner());
    MasterPool::RegisterObject(m_headShotFXPrefab, true, kPopupsOfAKind, Owner());
}

void PlusOneFXManager::SpawnFXAtWorldPos(Vector3 position, bool isHeadshot) {
    const Ref<KillPopup> kind = isHeadshot ? Ref<KillPopup>(m_headShotFXPrefab) : Ref<KillPopup>(m_fxPrefab);
    ShowPopup(kind, SingletonHelper::Get<CameraController>()->GetCamera()->WorldToScreen(position));

    // Kills outside a level still get a popup, but earn nothing.
    if (GameState() != NEGameState::INGAME) return;
    SingletonHelper::Get<LevelManager>()->AddZombieMoney(isHeadshot ? Dosage::DollarEarnedByHeadshot
                                                                    : Dosage::DollarEarnedByZombie);
}

void PlusOneFXManager::ShowPopup(Ref<KillPopup> kind, Vector3 screenPosition) {
    // Each kind has its own pool, so a headshot never joins an ordinary kill.
    for (const Ref<KillPopup> shown : MasterPool::GetAllObjectsInPool(kind)) {
        if (shown->Owner().IsActive() && shown->Overlaps(screenPosition)) return shown->Join();
    }
    SceneObject& popup = MasterPool::RetrieveObject(kind)->Owner();
    // Switched off and on around the move, so that OnEnable runs with the final position even if
    // the pool hands the popup out active.
    popup.SetActive(false);
    popup.SetPosition(screenPosition);
    popup.SetActive(true);
}

}  // namespace kavrel
