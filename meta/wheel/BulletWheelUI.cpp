/*
 * Runs the prize wheel from its opening to the payout, and the lobby buttons that appear when a
 * prize can be won. A spin goes from LaunchWheel or RespinWheel to Spin, by timer to StopWheel, by
 * tween to OnStopped, which grants and saves the prize, and after a pause to ShowEndPanel.
 * m_isSpinning stays true along that whole path and turns further taps away, while LateUpdate
 * draws m_angle. A launch held by CheckAutoPop waits in tmpCallBack until NoThanksClick runs it or
 * CloseUI drops it. A paid spin also leaves a mark in the preferences, which RefundCutSpin looks
 * for in Wake.
 */
#include "meta/wheel/BulletWheelUI.h"

#include "framework/save/SaveManager.h"
#include "framework/screens/TitleScreen.h"
#include "framework/shop/ShopButtons.h"
#include "framework/states/NGameManager.h"
#include "framework/time/ComponentExt.h"
#include "kit/effects/ShaderProperties.h"
#include "meta/audio/AudioMrg.h"
#include "monetization/ads/AdPlacement.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Material.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {

namespace {

using Lanthorn::Dosage;
using WheelShowType = OmniAdsManager::WheelShowType;

constexpr std::array kGradientProperties{ShaderProperties::TopColor, ShaderProperties::BottomColor};
/// The preference that stands for a paid spin still under way, as [productId, count].
constexpr const char* kPaidSpinKey = "WheelPaidSpin";
/// What the wheel spends, the exchange's product_gunPower, and how many units of it one spin costs. They are
/// the wheel's own, so that a spin cut short is given back wherever the wheel wakes, the exchange's object
/// there or not.
constexpr const char* kSpinProduct = "gun_power";
constexpr int kSpinPrice = 1;

// The level test opens one below the setting: with a minimum of 5, a saved level of 4 passes and 3
// does not. A player who already holds a bullet other than RAYCAST cannot win another.
bool CanWinPower() {
    return MainSaveData().Level >= Dosage::MinLevelBeforeLaserButton - 1 &&
           SingletonHelper::Get<InputController>()->BulletType == BulletType::RAYCAST;
}

// The first free spin lasts until a spin has stopped, since only OnStopped raises the count. The
// daily one is used up as soon as a spin starts, since Spin sets the date.
bool IsSpinFree() {
    return (MainSaveData().WheelSpinAmount == 0 && Dosage::FirstSpinFree) ||
           (Dosage::DailyWheelSpin && BulletWheelUI::HasFreeSpin(Calendar::Now()));
}

void SetShown(Ref<SceneObject> object, bool shown) {
    // A shrink still running would switch the object off when it completes, and a finished one has
    // left the scale at zero, so both are undone before the object is shown.
    Tween::KillAll(object);
    object->SetLocalScale(kOne);
    object->SetActive(shown);
}

void PopIn(Ref<SceneObject> object, float seconds) {
    SetShown(object, true);
    Tween::Scale(object, 1, seconds).From(kZero).SetEase(Ease::OutBack);
}

void ShrinkAway(Ref<SceneObject> object, float seconds) {
    Tween::KillAll(object);
    // The object stays active until the tween completes. Killing the tween earlier, as SetShown
    // does, also cancels the switching off.
    Tween::Scale(object, 0, seconds).SetEase(Ease::InCubic).OnComplete([object] {
        object->SetActive(false);
    });
}

}  // namespace

void BulletWheelUI::Describe(Type<BulletWheelUI>& type) {
    type.Field("m_wheelTransform", &BulletWheelUI::m_wheelTransform)
        .Field("m_wheelRoot", &BulletWheelUI::m_wheelRoot)
        .Field("m_uiView", &BulletWheelUI::m_uiView)
        .Field("m_buttonPanel", &BulletWheelUI::m_buttonPanel)
        .Field("m_buttonFree", &BulletWheelUI::m_buttonFree)
        .Field("m_buttonPlay", &BulletWheelUI::m_buttonPlay)
        .Field("m_buttonsToDisable", &BulletWheelUI::m_buttonsToDisable)
        .Field("m_minWheelTime", &BulletWheelUI::m_minWheelTime)
        .Field("m_maxWheelTime", &BulletWheelUI::m_maxWheelTime)
        .Field("m_unlockFX", &BulletWheelUI::m_unlockFX)
        .Field("m_endPanelFX", &BulletWheelUI::m_endPanelFX)
        .Field("m_bulletType", &BulletWheelUI::m_bulletType)
        .Field("m_icons", &BulletWheelUI::m_icons)
        .Field("m_typePanels", &BulletWheelUI::m_typePanels)
        .Field("m_topColors", &BulletWheelUI::m_topColors)
        .Field("m_bottomColors", &BulletWheelUI::m_bottomColors)
        .Field("m_timeBeforeEndPanel", &BulletWheelUI::m_timeBeforeEndPanel)
        .Field("m_backgroundGradient", &BulletWheelUI::m_backgroundGradient)
        .Field("energyButton", &BulletWheelUI::energyButton)
        .Field("energyButton_retry", &BulletWheelUI::energyButton_retry)
        .Method("LaunchWheel", &BulletWheelUI::LaunchWheel)
        .Method("RespinWheel", &BulletWheelUI::RespinWheel)
        .Method("EnergySpin", &BulletWheelUI::EnergySpin)
        .Method("EnergyRespin", &BulletWheelUI::EnergyRespin)
        .Method("CloseUI", &BulletWheelUI::CloseUI)
        .Method("NoThanksClick", &BulletWheelUI::NoThanksClick)
        .Method("PlayHaptic", [](BulletWheelUI&) { Haptics::Play(HapticType::Selection); });
}

DateTime BulletWheelUI::GetNextFreeSpinDate() {
    const DateTime last = MainSaveData().LastSpinDate;
    const TimeSpan daily =
        TimeSpan::FromMinutes(Dosage::DailyWheelSpinHour * 60.0 + Dosage::DailyWheelSpinMinute);
    // The result is the first daily time after the last spin. With a daily time of 12:00, a spin
    // at 09:30 gives 12:00 the same day, and one at 12:00 or 14:00 gives 12:00 the next day. A
    // spin taken while waiting therefore does not push the date back.
    return last.Date() + daily + TimeSpan::FromDays(last.TimeOfDay() < daily ? 0 : 1);
}

void BulletWheelUI::Wake() {
    SingletonHelper::InitSingleton<BulletWheelUI>(this);
    isShowing = false;
    RefundCutSpin();
    ExchangeManager::OnExchangeSuccess.Add(this, &BulletWheelUI::RefreshButton);
}

void BulletWheelUI::Start() {
    m_uiView->onShowStarted.Add(this, &BulletWheelUI::OnShow);
    // The tints go to a copy, so the material asset shared with others keeps its colours.
    m_backgroundGradient->material = m_backgroundMaterial = Assets::Copy(m_backgroundGradient->material);
    m_backgroundMaterial->Require(kGradientProperties, m_backgroundGradient->Path());
    // Read before the first blend, because OnShow and RespinWheel return the background to these
    // colours.
    m_defaultTopColor = m_backgroundMaterial->GetColor(ShaderProperties::TopColor);
    m_defaultBottomColor = m_backgroundMaterial->GetColor(ShaderProperties::BottomColor);
    TitleScreen::OnClickLaunchGameEvent.Add(this, &BulletWheelUI::CheckAutoPop);
}

// Either passes the launch on at once or opens the wheel and keeps the launch for later. The wheel
// opens by itself only in the AutoPop mode and only if a prize can be won.
void BulletWheelUI::CheckAutoPop(Delegate<> callBack) {
    if (OmniAdsManager::CurrentWheelShowType != WheelShowType::AutoPop || !CanWinPower()) return callBack();
    m_uiView->Show();
    tmpCallBack = std::move(callBack);
}

void BulletWheelUI::OnShow() {
    // Without the setting, each opening forgets the last prize. With it, the sector is remembered
    // across openings, so the first spin of the next one avoids it too.
    if (!Dosage::PreventWheelSpinDuplicate) m_lastSector = -1;
    m_isRespin = false;
    SetShown(m_buttonFree, IsSpinFree());
    SetShown(m_buttonPanel, !IsSpinFree());
    SetShown(m_buttonPlay, false);
    SetShown(m_wheelRoot, true);
    HideTypePanels();
    BlendBackground(m_defaultTopColor, m_defaultBottomColor, 0);
    for (const Ref<Button> button : m_buttonsToDisable) button->interactable = true;

    isShowing = true;
    OmniPushItem::HideCurrentOmniPushItem();
    RefreshButton();
}

// Called whenever the amount or m_isSpinning may have changed: on show, around a spin and after an
// exchange. Callers set m_isSpinning first, as the buttons are enabled from it.
void BulletWheelUI::RefreshButton() {
    for (const Ref<EnergyButton> button : {energyButton, energyButton_retry}) {
        if (!button) continue;
        button->Owner().SetActive(OmniAdsManager::OpenExchange);
        button->SetButtonInteractable(!m_isSpinning);
        button->Init(ExchangeManager::GetProductAmount(kSpinProduct), kSpinPrice, kSpinProduct);
    }
}

void BulletWheelUI::RefundCutSpin() {
    if (!Preferences::Has(kPaidSpinKey)) return;
    const std::string paid = Preferences::GetString(kPaidSpinKey);
    // Removed before it is parsed, so that a mark is used once at most and an unreadable one does
    // not come back at the next start.
    Preferences::Delete(kPaidSpinKey);
    try {
        const Json spin = Json::Parse(paid);
        const std::string& product = spin.AsArray().at(0).AsString();
        const double count = spin.AsArray().at(1).AsDouble();
        // Only what a spin spends is ever given back.
        if (product != kSpinProduct) throw DataError(fmt::format("the wheel spends no \"{}\"", product));
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        // With a price of 1, only a count of 1 passes: 0, 1.5 and 2 are all dropped.
        if (!(count >= 1 && count <= kSpinPrice) || count != std::trunc(count))
            throw DataError(fmt::format("{} is not what a spin costs", count));
        Log::Info("A spin was cut short, and its {} {} are given back", count, product);
        // The factor 1.0 makes the sum a double, so an amount near the int limit does not overflow
        // in the addition.
        ExchangeManager::SetProductAmount(product,
                                          ToInt(1.0 * ExchangeManager::GetProductAmount(product) + count));
    } catch (const std::exception& failure) {
        Log::Error("preferences.json: {} cannot be read, and is dropped: {}", kPaidSpinKey, failure.what());
        Preferences::Save();
    }
}

// The prize is where the wheel stops, which only the spin decides. So a spin cut short by a quit or a kill
// gives back what paid for it: the mark of it goes to the disk in one write with the spend.
void BulletWheelUI::PayFor(Ref<EnergyButton> button, void (BulletWheelUI::*spin)()) {
    // The same tests as in the spin itself, made before it sets m_isSpinning. A tap that the spin
    // will ignore thus leaves no mark, which would otherwise give back a product for nothing.
    if (isShowing && !m_isSpinning && button) {
        m_isPaid = true;
        Preferences::SetString(kPaidSpinKey,
                               Json(Json::Array{button->prodectId, button->neededAmount}).Dump());
    }
    (this->*spin)();
}

void BulletWheelUI::LaunchWheel() {
    // The order matters: isShowing is tested first, so a call on a closed wheel does not leave
    // m_isSpinning set with no spin to clear it.
    if (isShowing && !std::exchange(m_isSpinning, true)) Spin();
}

// m_isSpinning is taken at once, half a second before Spin runs, so a second tap during the
// opening animation is refused. The wheel was shrunk away by ShowEndPanel and has to be shown
// again first.
void BulletWheelUI::RespinWheel() {
    if (!isShowing || std::exchange(m_isSpinning, true)) return;
    m_isRespin = true;
    HideTypePanels();
    BlendBackground(m_defaultTopColor, m_defaultBottomColor, 0.6f);
    ShrinkAway(m_buttonPlay, 0.4f);
    SetShown(m_wheelRoot, true);
    Tween::Scale(m_wheelRoot, 1, 0.5f).From(kZero);
    RefreshButton();
    ComponentExt::InvokeAfter(this, 0.5f, {this, &BulletWheelUI::Spin});
}

void BulletWheelUI::Spin() {
    MainSaveData().LastSpinDate = Calendar::Now();
    for (const Ref<Button> button : m_buttonsToDisable) button->interactable = false;
    ShrinkAway(m_buttonPanel, 0.4f);
    ShrinkAway(m_buttonFree, 0.4f);
    RefreshButton();

    // Top speed is reached after 0.6 seconds, ahead of the default shortest wait of 1.5. StopWheel
    // works out its braking time from that speed.
    Tween::Member(this, WheelSpeed, kTopSpeed, 0.5f).SetDelay(0.1f);
    ComponentExt::InvokeAfter(this, Random::Range(m_minWheelTime, m_maxWheelTime),
                              {this, &BulletWheelUI::StopWheel});
    AudioMrg::instance->PlaySound(AudioClipPath::spin, false);
}

void BulletWheelUI::LateUpdate() {
    if (!m_isSpinning) return;
    // While the wheel brakes, WheelSpeed is 0 and the tween moves m_angle; this then only draws
    // the angle and ticks at each new sector.
    m_angle += WheelSpeed * Time::Delta();
    m_wheelTransform->SetLocalRotation(Euler(0, 0, m_angle));
    const int passing = SectorAt(m_angle);
    if (std::exchange(m_passingSector, passing) != passing) Haptics::Play(HapticType::Selection);
}

// The divisor is a little over a turn, so that an angle of 360 still has a sector.
int BulletWheelUI::SectorAt(float angle) const {
    // With eight sectors, an angle of 460 wraps to 100, and 100 / 360.1 * 8 = 2.2 gives sector 2.
    return FloorToInt(Repeat(angle, 360) / 360.1f * m_bulletType.size());
}

void BulletWheelUI::StopWheel() {
    constexpr float kMargin = 5;
    const float rest = m_angle + ANGLE_TO_STOP;
    const bool avoidsLast =
        m_isRespin ? Dosage::PreventWheelSpinDuplicateOnRVRespin : Dosage::PreventWheelSpinDuplicate;
    // Looks ahead to where the wheel would rest, five degrees to either side, and if that touches
    // the last prize tries again 0.1 seconds later, about 54 degrees further on at top speed. A
    // last sector of -1 matches nothing.
    if (avoidsLast &&
        (SectorAt(rest + kMargin) == m_lastSector || SectorAt(rest - kMargin) == m_lastSector)) {
        ComponentExt::InvokeAfter(this, 0.1f, {this, &BulletWheelUI::StopWheel});
        return;
    }

    // Slowing evenly from the top speed, the wheel covers the distance at half that speed on average.
    Tween::KillAll(this);
    // The angle now belongs to the tween below; any speed left would be added to it in LateUpdate.
    // The extra whole turn does not change the sector checked above, and 405.6 degrees take about
    // 1.5 seconds.
    WheelSpeed = 0;
    const float seconds = 2 * (360 + ANGLE_TO_STOP) / kTopSpeed;
    Tween::Member(this, m_angle, rest + 360, seconds).OnComplete(this, &BulletWheelUI::OnStopped);
}

void BulletWheelUI::OnStopped() {
    m_angle = Repeat(m_angle, 360);
    const int sector = m_lastSector = SectorAt(m_angle);
    Tween::PunchScale(m_icons.at(sector), Vector3(0.2f), 0.4f, 1, 1);
    m_unlockFX->Owner().SetPosition(m_icons[sector]->Position());
    m_unlockFX->Play();
    ComponentExt::InvokeAfter(this, m_timeBeforeEndPanel, [this, sector] { ShowEndPanel(sector); });

    // The prize and the end of the paid spin go to the disk in one write; the preferences write only what
    // changed, so a free spin writes nothing.
    SingletonHelper::Get<InputController>()->GrantNextLevel(m_bulletType[sector],
                                                            std::exchange(m_isPaid, false));
    ++MainSaveData().WheelSpinAmount;
    Preferences::Delete(kPaidSpinKey);
    Preferences::Save();
}

void BulletWheelUI::ShowEndPanel(int sector) {
    // Cleared before RefreshButton, which reads it. The buttons in m_buttonsToDisable stay off
    // until OnShow enables them again.
    m_isSpinning = false;
    RefreshButton();
    PopIn(m_buttonPlay, 0.7f);
    ShrinkAway(m_wheelRoot, 0.3f);
    PopIn(m_typePanels.at(sector), 0.5f);
    BlendBackground(m_topColors.at(sector), m_bottomColors.at(sector), 0.6f);
    m_endPanelFX->Play();
    AudioMrg::instance->PlaySound(AudioClipPath::getpower, false);
}

void BulletWheelUI::HideTypePanels() {
    for (const Ref<SceneObject> panel : m_typePanels) panel->SetActive(false);
}

void BulletWheelUI::BlendBackground(Color top, Color bottom, float seconds) {
    // Ends an earlier blend first, so that two tweens do not pull the same colour in different
    // directions.
    Tween::KillAll(m_backgroundMaterial);
    Tween::Tint(m_backgroundMaterial, ShaderProperties::TopColor, top, seconds);
    Tween::Tint(m_backgroundMaterial, ShaderProperties::BottomColor, bottom, seconds);
}

void BulletWheelUI::CloseUI() {
    // The spin is tested first, so a refused close leaves isShowing true. The held launch is
    // dropped because ChangeState moves the title screen on itself.
    if (m_isSpinning || !std::exchange(*isShowing, false)) return;
    tmpCallBack = {};
    UiEvents::Send("HideLotteryPanel");
    HideTypePanels();
    SingletonHelper::Get<TitleScreen>()->ChangeState();
    OmniPushItem::ShowCurrentOmniPushItem();
}

void BulletWheelUI::NoThanksClick() {
    isShowing = false;
    ComponentExt::InvokeAfter(this, 0.5f, [this] {
        // A tap meanwhile may have opened the wheel again.
        if (isShowing) return;
        if (!tmpCallBack) return OmniPushItem::ShowCurrentOmniPushItem();
        // Emptied before it runs, so the same launch cannot be run twice.
        std::exchange(tmpCallBack, {})();
    });
}

void WheelButton::Describe(Type<WheelButton>& type) {
    type.Field("m_uiView", &WheelButton::m_uiView)
        .Field("m_timerWidget", &WheelButton::m_timerWidget)
        .Field("m_timerDoneHideObjects", &WheelButton::m_timerDoneHideObjects)
        .Field("m_timerText", &WheelButton::m_timerText);
}

void WheelButton::Start() {
    m_uiView->onShowStarted.Add(this, &WheelButton::OnShow);
    m_timerWidget->SetActive(Dosage::DailyWheelSpin);
    OnShow();
}

void WheelButton::OnShow() {
    Owner().SetActive(CanWinPower() && OmniAdsManager::CurrentWheelShowType == WheelShowType::Button);
}

void WheelButton::Update() {
    if (m_uiView->IsHidden()) return;
    // The platform's parameters come after the first lobby has shown.
    OnShow();
    const TimeSpan left = BulletWheelUI::GetTimeUntilNextFreeSpin(Calendar::Now());
    // Redraws only when the seconds change. m_lastSeconds starts empty, so the first pass always
    // draws.
    if (std::exchange(m_lastSeconds, left.Seconds()) == left.Seconds()) return;
    // Zero still counts as waiting, in step with HasFreeSpin, which needs a time below zero. One
    // hour, five minutes and nine seconds read 01:05:09.
    const bool isWaiting = left >= TimeSpan();
    for (const Ref<SceneObject> object : m_timerDoneHideObjects) object->SetActive(isWaiting);
    if (isWaiting)
        m_timerText->SetText(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
}

void LaserButton::Describe(Type<LaserButton>& type) { type.Field("m_uiView", &LaserButton::m_uiView); }

void LaserButton::Start() {
    m_uiView->onShowStarted.Add(this, &LaserButton::OnShow);
    OnShow();
}

void LaserButton::OnShow() {
    // Needs what the wheel's prize needs, and a laser scenario with no power scenario beside it.
    Owner().SetActive(CanWinPower() && Dosage::LaserScenario != 0 && Dosage::PowerScenario == 0);
}

}  // namespace kavrel
