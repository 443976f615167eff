#include "gameplay/hud/PlusOneFX.h"

#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr int kPopupsOfAKind = 20;
constexpr Vector3 kRise{0, 30, 0};
constexpr float kRiseSeconds = 0.4f;
constexpr float kScaleSeconds = 0.3f;

}  // namespace

void KillPopup::Wake() {
    m_scaleDown = Tween::Scale(Owner(), 0, kScaleSeconds).From(kOne).SetEase(Ease::InCubic).Keep().Pause();
    m_scaleDown.OnComplete(this, [this] { Owner().SetActive(false); });
    m_scaleUp = Tween::Scale(Owner(), 1, kScaleSeconds).From(kZero).SetEase(Ease::OutBack).Keep().Pause();
    m_pseudoSequence = Tween::LocalPosition(Owner(), kZero, kRiseSeconds).Keep().Pause();
    m_pseudoSequence.OnComplete(this, [this] { m_scaleDown.Restart(); });
}

void KillPopup::OnEnable() {
    m_scaleDown.Pause();
    m_pseudoSequence.Retarget(Owner().LocalPosition() + kRise).Restart();
    m_scaleUp.Restart();
}

void KillPopup::OnDisable() {
    if (!m_pseudoSequence.IsPlaying()) return;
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
    SceneObject& popup = MasterPool::RetrieveObject(kind)->Owner();
    popup.SetActive(false);
    popup.SetPosition(SingletonHelper::Get<CameraController>()->GetCamera()->WorldToScreen(position));
    popup.SetActive(true);

    if (GameState() != NEGameState::INGAME) return;
    SingletonHelper::Get<LevelManager>()->AddZombieMoney(isHeadshot ? Dosage::DollarEarnedByHeadshot
                                                                    : Dosage::DollarEarnedByZombie);
}

}  // namespace kavrel
