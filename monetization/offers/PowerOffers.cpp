/*
 * Special bullets are offered at three moments: the laser in its own panel, another round of the
 * current bullet after a victory, and a trial before a launch. The Dosage scenarios decide which
 * of them may appear, and panels are opened and closed by UI events named by strings. All of them
 * end by writing the bullet type or its remaining levels on the shared InputController. The trial
 * also holds the launch back, and closing its popup is what lets it go on.
 */
#include "monetization/offers/PowerOffers.h"

#include "framework/levels/LevelManager.h"
#include "framework/screens/TitleScreen.h"
#include "framework/text/I18n.h"
#include "framework/time/ComponentExt.h"
#include "monetization/ads/AdPlacement.h"
#include "monetization/ads/OmniAdsManager.h"
#include "platform/base/Random.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {

namespace {

using Lanthorn::Dosage;

/// The scenario in which a special bullet can be kept after a victory, and for how many levels.
constexpr int kKeepScenario = 3;
constexpr int kKeptLevels = 4;

InputController& Weapon() { return *SingletonHelper::Get<InputController>(); }
bool HasPower() { return Weapon().BulletType != BulletType::RAYCAST; }
// The last level counts as 1 or less: with 2 levels remaining no offer to keep the bullet is made
// yet.
bool PowerIsRunningOut() { return HasPower() && Weapon().RemainingLevelForBulletType <= 1; }
bool HasWon() { return GameState() == NEGameState::VICTORY; }

void Grant(BulletType power, int levels) {
    Weapon().BulletType = power;
    Weapon().RemainingLevelForBulletType = levels;
}

}  // namespace

void LaserRewardCallback::Describe(Type<LaserRewardCallback>& type) {
    type.Field("m_titleText", &LaserRewardCallback::m_titleText)
        .Field("m_buttonText", &LaserRewardCallback::m_buttonText)
        .Method("OnReward", &LaserRewardCallback::OnReward);
}

void LaserRewardCallback::Start() {
    Owner().GetComponent<UiView>()->onShowStarted.Add(this, &LaserRewardCallback::OnShow);
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::VICTORY,
                                                               {this, &LaserRewardCallback::OnVictory});
}

void LaserRewardCallback::OnShow() {
    m_titleText->SetText(I18n::GetString(HasWon() ? "ui_laser_endgame_keep" : "ui_power_popup_title"));
    m_buttonText->SetText(I18n::GetString(HasWon() ? "ui_claim" : "ui_power_popup_play"));
}

void LaserRewardCallback::OnVictory() {
    // PowerScenario must be 0 here, while PowerRewardCallback asks for it to be 3, so a victory
    // cannot bring up both offers.
    if (Dosage::LaserScenario != kKeepScenario || Dosage::PowerScenario != 0 || !PowerIsRunningOut()) return;
    ComponentExt::InvokeAfterRealtime(this, 1, [] { UiEvents::Send("ShowBulletPanel"); });
}

void LaserRewardCallback::OnReward() {
    // The same button serves two cases. Under scenario 3 after a victory it gives the laser for 4
    // levels; in the lobby, or under another scenario, for 1.
    const bool keeps = Dosage::LaserScenario == kKeepScenario && HasWon();
    UiEvents::Send("HideBulletPanel");
    Grant(BulletType::LASER, keeps ? kKeptLevels : 1);
    if (GameState() == NEGameState::LOBBY) SingletonHelper::Get<TitleScreen>()->OnInput(true);
}

void PowerPanel::Describe(Type<PowerPanel>& type) {
    type.Field("m_powerToShow", &PowerPanel::m_powerToShow)
        .Field("m_gradientSprites", &PowerPanel::m_gradientSprites)
        .Field("m_backgroundGradient", &PowerPanel::m_backgroundGradient)
        .Method("PlayHaptic", [](PowerPanel&) { Haptics::Play(HapticType::Selection); });
}

void PowerPanel::Present(BulletType power, std::string_view showEvent) {
    const auto index = static_cast<size_t>(power);
    for (const Ref<SceneObject> picture : m_powerToShow) {
        // Compares the pictures and not their indexes, so one that fills two slots stays on: if
        // slots 1 and 2 share a picture, power 1 leaves it active at both turns. Empty slots are
        // passed over, but a power of 4 or more makes at() throw.
        if (picture) picture->SetActive(picture == m_powerToShow.at(index));
    }
    m_backgroundGradient->SetSprite(m_gradientSprites.at(index));
    UiEvents::Send(showEvent);
}

void PowerRewardCallback::Describe(Type<PowerRewardCallback>& type) {
    type.Base<PowerPanel>()
        .Method("OnReward", &PowerRewardCallback::OnReward)
        .Method("OnHide", &PowerRewardCallback::OnHide);
}

void PowerRewardCallback::Wake() {
    SingletonHelper::InitSingleton<PowerRewardCallback>(this);
    isShowing = false;
}

void PowerRewardCallback::TryToShow() {
    if (Dosage::PowerScenario != kKeepScenario || !PowerIsRunningOut()) return;
    isShowing = true;
    // Show runs after the delay and checks the victory again, so the state seen here need not be
    // the state in which the panel opens.
    ComponentExt::InvokeAfterRealtime(this, 1, {this, &PowerRewardCallback::Show});
}

void PowerRewardCallback::Show() {
    // A quick player may have left the victory, and the bullet with it.
    isShowing = HasWon();
    if (isShowing) Present(Weapon().BulletType, "ShowPowerPanel");
}

void PowerRewardCallback::OnReward() {
    UiEvents::Send("HidePowerPanel");
    // The bullet type stays as it is and just its count is set to 4. The state is tested again
    // because the reward may arrive after the victory has been left.
    if (Dosage::PowerScenario == kKeepScenario && HasWon())
        Weapon().RemainingLevelForBulletType = kKeptLevels;
    OnHide();
}

void PowerRewardCallback::OnHide() {
    isShowing = false;
    OnHideEvent();
}

void PowerRewardReminder::Describe(Type<PowerRewardReminder>& type) {
    type.Base<PowerPanel>()
        .Method("OnReward", &PowerRewardReminder::OnReward)
        .Method("ClosePopup", &PowerRewardReminder::ClosePopup);
}

void PowerRewardReminder::Start() {
    // The callback holds a Ref to this component and tests it, so once the component is gone it
    // answers false and the launch goes ahead.
    SingletonHelper::Get<TitleScreen>()->RegisterOnAboutToStartCallback(
        [self = Ref(this)] { return self && self->OnGameAboutToLaunch(); });
}

bool PowerRewardReminder::OnGameAboutToLaunch() {
    if (!Dosage::EnablePowerGunReminder) return false;
    // Counts launches in a row without a special bullet; one with a bullet sets it back to 0. At a
    // frequency of 3 the counts 1 and 2 pass and the third launch is held. If another offer takes
    // that launch, the count stays at 3, and the next launch without a bullet, now at 4, can be
    // held instead.
    m_gameWithoutBulletType = HasPower() ? 0 : m_gameWithoutBulletType + 1;

    const Ref<GameLevel> level = SingletonHelper::Get<LevelManager>()->GetLevelToLoad();
    const bool hasAnotherOffer =
        (level && level->AlternativeLevel()) ||
        OmniAdsManager::CurrentWheelShowType == OmniAdsManager::WheelShowType::AutoPop;
    if (hasAnotherOffer || m_gameWithoutBulletType < Dosage::PowerGunReminderAskFrequency) return false;
    Show();
    return true;
}

void PowerRewardReminder::Show() {
    // Draws until the bullet differs from the one offered last. After 2, another 2 is thrown away
    // and a 1 ends the loop. The initial -1 matches no draw, so the first one stands.
    for (const int last = m_powerIndex; m_powerIndex == last;) m_powerIndex = Random::Range(1, 4);
    Present(static_cast<BulletType>(m_powerIndex), "ShowTryGunPanel");
    m_gameWithoutBulletType = 0;
    m_holdsLaunch = true;
    OmniPushItem::HideCurrentOmniPushItem();
}

void PowerRewardReminder::OnReward() {
    // A reward counts while the launch is still held, so a second one after the popup has closed
    // grants nothing.
    if (m_holdsLaunch) Grant(static_cast<BulletType>(m_powerIndex), 1);
    ClosePopup();
}

void PowerRewardReminder::ClosePopup() {
    // The flag is cleared in the same step that tests it, so repeated calls move the title screen
    // on once per held launch.
    if (std::exchange(m_holdsLaunch, false)) SingletonHelper::Get<TitleScreen>()->NextStep();
    UiEvents::Send("HideTryGunPanel");
}

}  // namespace kavrel
