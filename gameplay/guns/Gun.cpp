/*
 * Runs the trigger of the player's gun. Each call for a finger down or up goes on to the current
 * logic, while a shot goes out once the timer kept by Update has reached the interval. Launching
 * the game makes the logic, picks the interval and prepares the tween that turns the gun towards
 * its aim. A gun may own a twin and passes its calls on to it; the twin has none itself, so the
 * passing ends there.
 */
#include "gameplay/guns/Gun.h"

#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/guns/GunLogic.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/hud/CrossHair.h"
#include "kit/animation/AnimatorParameters.h"
#include "meta/settings/GameSettings.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/gui/Gui.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

constexpr Vector3 kTwinOffset{0.15f, 0, 0};
constexpr float kPlainInterval = 0.1f;

}  // namespace

void Gun::Describe(Type<Gun>& type) {
    type.Field("m_muzzleFlash", &Gun::m_muzzleFlash)
        .Field("m_bulletSpawn", &Gun::m_bulletSpawn)
        .Field("m_muzzleDuration", &Gun::m_muzzleDuration)
        .Field("IsFake", &Gun::IsFake)
        .Field("shootFrequency", &Gun::shootFrequency);
}

void Gun::Start() {
    // The twin is made from this gun and has the same Start; IsFake, which MakeTwin sets on it,
    // keeps it from making a twin of its own.
    if (Dosage::EnableDoubleGun && !IsFake) MakeTwin();
    m_camera = Camera::Main();
    m_muzzleParticle = m_muzzleFlash->GetComponent<ParticleSystem>();
    m_muzzleParticleChilds = m_muzzleFlash->GetComponentsInChildren<ParticleSystem>();
    m_muzzleFlash->SetActive(false);
    m_animator = Owner().GetComponentInChildren<Animator>();
    m_animator->Require(GunAnimator::kAll);
    m_defaultMuzzleScale = m_muzzleFlash->LocalScale().x;
    m_originalController = m_animator->Controller();
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::INGAME,
                                                               {this, &Gun::OnLaunchGame});
}

void Gun::MakeTwin() {
    m_doubleGun = Instantiate(Ref(this), {.parent = Owner().Parent()});
    m_doubleGun->IsFake = true;
    m_doubleGun->Owner().SetLocalPosition(-kTwinOffset);
    Owner().SetLocalPosition(kTwinOffset);
}

Ref<Gun> Gun::Twin() const { return Dosage::EnableDoubleGun ? m_doubleGun : nullptr; }

void Gun::ShowTwin(bool shown) const {
    if (const Ref<Gun> twin = Twin()) twin->Owner().SetActive(shown);
}

void Gun::OnLaunchGame() {
    SwitchTimeScale(false);
    m_animator->SetController(m_originalController);
    // The logic comes first because ChooseInterval reads it, and the interval comes before the
    // tween, whose turn takes just as long.
    RefreshGunLogic(NEGameState::INGAME);
    shootFrequency = ChooseInterval();
    m_rotateLookTween.Kill();
    // One tween serves all shots of the level: it waits paused, and Shoot gives it a new target
    // and restarts it.
    m_rotateLookTween = Tween::Rotation(Owner(), kNoRotation, shootFrequency).Keep().Pause();
}

float Gun::ChooseInterval() const {
    if (m_logic->m_ignoreSkinshootFrequency) return m_logic->ShootFrequency();
    const Ref<SkinItem> skin = MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::GUN);
    // Without an equipped skin the gun counts as COMMON.
    switch (skin ? skin->ItemRarity : GItemRarity::COMMON) {
        case GItemRarity::COMMON: return Dosage::CommonShootFrequency;
        case GItemRarity::EPIC: return Dosage::EpicShootFrequency;
        case GItemRarity::LEGENDARY: return Dosage::LegendaryShootFrequency;
        default: return kPlainInterval;
    }
}

void Gun::RefreshGunLogic(NEGameState state) {
    if (state != NEGameState::INGAME) return;
    if (m_logic) {
        // A logic that is replaced while it fires would leave its sound and its vibration running.
        if (m_logic->IsPressed()) m_logic->OnTriggerReleased();
        Destroy(m_logic->Owner());
    }
    const auto bulletType = static_cast<size_t>(SingletonHelper::Get<InputController>()->BulletType);
    // GunLogicPrefabs has to keep the order of BulletType, whose number is the index here.
    m_logic = Instantiate(SingletonHelper::Get<GameSettings>()->GunLogicPrefabs.at(bulletType),
                          {.parent = Owner()});
    m_logic->Gun = this;
    m_logic->IsFake |= IsFake;
    if (const Ref<Gun> twin = Twin()) twin->RefreshGunLogic(state);
}

// Puts the animator, the turn and the muzzle particles on the clock that Update uses for the shoot
// timer, so that shots and their show stay in step.
void Gun::SwitchTimeScale(bool unscaled) {
    m_isInRealtime = unscaled;
    m_animator->SetRealTime(unscaled);
    m_rotateLookTween.SetRealTime(unscaled);
    for (const Ref<ParticleSystem> particles : m_muzzleParticleChilds) particles->realTime = unscaled;
}

// In a constant slow motion on the first level, before the camera has arrived, puts the gun on
// real time until a zombie has been killed. FTUESlowTimeToShoot guards just the way in: a gun that
// is already on real time can still get back.
void Gun::FollowTutorialSlowMotion() {
    if (!m_isInRealtime && !Dosage::FTUESlowTimeToShoot) return;
    if (!SingletonHelper::Get<SlowmoManager>()->HasConstantSlowMo()) return;
    if (Crowd().KilledZombie > 0) {
        if (m_isInRealtime) SwitchTimeScale(false);
    } else if (SingletonHelper::Get<LevelManager>()->RealLevelIndex() == 0 &&
               !SingletonHelper::Get<CameraController>()->HasArrivedToEndPoint) {
        SwitchTimeScale(true);
    }
}

void Gun::Update() {
    FollowTutorialSlowMotion();
    m_shootTimer += m_isInRealtime ? Time::RealDelta() : Time::Delta();
    // A flash with a particle system is left active, and PlayMuzzleFlash plays it anew; a plain
    // one is hidden here, m_muzzleDuration after the shot that reset the timer.
    if (m_shootTimer > m_muzzleDuration && !m_muzzleParticle) m_muzzleFlash->SetActive(false);
}

void Gun::OnTriggerPressed(Vector2 screenPosition) {
    if (!m_logic) return;
    if (Dosage::EnableSniperCrosshair) SingletonHelper::Get<SniperCrosshair>()->Appear();
    const Aim aim{screenPosition, m_camera->ScreenToRay(screenPosition), m_bulletSpawn->Position()};
    const Ref<Gun> twin = Twin();

    m_logic->OnTriggerPressed(aim);
    if (twin) twin->FakeTriggerPressed(aim);
    // The logic hears of the press in every frame, but shots wait for the interval. The timer then
    // restarts from 0 and drops the excess: with an interval of 0.1 s and frames of 0.04 s, a shot
    // goes out every 0.12 s.
    if (m_shootTimer < shootFrequency) return;
    Shoot(aim);
    if (twin) twin->FakeShoot(aim);
    m_shootTimer = 0;
}

void Gun::Shoot(const Aim& aim) {
    m_logic->Shoot(aim);
    if (m_logic->AutoRotateGun()) m_rotateLookTween.Retarget(LookRotation(aim.ray.direction)).Restart();
}

void Gun::FakeTriggerPressed(const Aim& aim) {
    if (m_logic) m_logic->OnTriggerPressed(aim);
}

// Its bullets leave from the real gun's muzzle, which `aim` holds.
void Gun::FakeShoot(const Aim& aim) {
    if (m_logic) Shoot(aim);
}

void Gun::FakeTriggerReleased() {
    if (m_logic) m_logic->OnTriggerReleased();
}

void Gun::OnTriggerReleased() {
    if (m_logic) {
        m_logic->OnTriggerReleased();
        if (const Ref<Gun> twin = Twin()) twin->FakeTriggerReleased();
    }
    if (Dosage::EnableSniperCrosshair) SingletonHelper::Get<SniperCrosshair>()->Hide();
}

// The release has to come first, because it can start an idle effect, as BalloonLogic's does,
// which the logic's own Rest then stops.
void Gun::Rest() {
    OnTriggerReleased();
    if (m_logic) m_logic->Rest();
    if (const Ref<Gun> twin = Twin(); twin && twin->m_logic) twin->m_logic->Rest();
}

void Gun::PlayMuzzleFlash() {
    // Starts from the scale stored in Start, so the random factors do not pile up: a stored 2
    // gives 1.8 to 2.2 each time.
    m_muzzleFlash->SetLocalScale(Vector3(Random::Range(0.9f, 1.1f) * m_defaultMuzzleScale));
    m_muzzleFlash->Rotate(AngleAxis(Random::Range(-6.f, 6.f), kRight));
    m_muzzleFlash->SetActive(true);
    if (m_muzzleParticle) m_muzzleParticle->Play();
    if (const Ref<Gun> twin = Twin()) twin->PlayMuzzleFlash();
}

void GunCheatManager::OnCheatGUI() {
    InputController& controller = *SingletonHelper::Get<InputController>();
    for (int type = 0; const char* name : {"Default gun", "Laser", "Balloon", "Fire"}) {
        if (Gui::Button(name)) {
            // The names above have to follow the order of BulletType. The type is stored before
            // the refresh, which reads it; outside INGAME it just waits for the next launch.
            controller.BulletType = static_cast<BulletType>(type);
            controller.CurrentGun->RefreshGunLogic(GameState());
        }
        ++type;
    }
}

}  // namespace kavrel
