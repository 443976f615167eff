/*
 * Connects the game's screens to ads, statistics and remote settings. Wake publishes the instance,
 * subscribes to the screens' events and asks for the configuration, whose answer comes through
 * OnGameParamInfo and decides whether the exchange is open. The event handlers then report levels
 * to TjManager, open and close ads, and choose which offer the title shows. Here HadNoAds stops
 * the banner, interstitials and the native ad, but not rewarded videos or the push video.
 * gotoNextLevel and IsFirstTimeEnterGameToday carry a request to the next title and are cleared
 * when read.
 */
#include "monetization/ads/OmniAdsManager.h"

#include "framework/save/SaveManager.h"
#include "framework/screens/ResultScreens.h"
#include "framework/screens/TitleScreen.h"
#include "framework/shop/ShopButtons.h"
#include "framework/time/ComponentExt.h"
#include "gameplay/guns/InputController.h"
#include "meta/debug/DebugOptions.h"
#include "meta/results/MultiplierUI.h"
#include "monetization/ads/MonetizationSettings.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/exit/ExitView.h"
#include "monetization/offers/PowerOffers.h"
#include "monetization/redpackets/HongbaoCtrl.h"
#include "monetization/sdk/ADManager.h"
#include "monetization/sdk/CoreManager.h"
#include "monetization/sdk/TjManager.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/storage/UserFolder.h"

namespace kavrel {

namespace {

using Omni::ADManager;
using Omni::CoreManager;
using Omni::TjManager;

int LevelIndex() { return MainSaveData().Level; }
std::string LevelText(int offset) { return std::to_string(int64_t{LevelIndex()} + offset); }
std::string Flag(bool value) { return value ? "1" : "0"; }

void ReportUnlock(const std::string& event, std::string_view type, std::string_view stage,
                  std::string_view skinId) {
    Log::Info("--{} type{},stage{},skinID{}", event, type, stage, skinId);
    TjManager::Instance()->TJCustomEvent(
        event, {{"type", std::string(type)}, {"stage", std::string(stage)}, {"skinID", std::string(skinId)}});
}

/// Guns are named like "Riffle_7"; every other skin like "Helico_1_3", by its kind, page and place.
void ReportUnlock(std::string_view name) {
    const std::string weapon = "self_weaponskin_unlock";
    // A name that fits none of the shapes below sends no report.
    const std::vector<std::string_view> parts = Split(name, '_');
    if (parts.size() == 3 && (parts[0] == "Helico" || parts[0] == "R")) {
        ReportUnlock(weapon, parts[0] == "R" ? "aim" : "Helico", parts[1], parts[2]);
    } else if (parts.size() == 3) {
        ReportUnlock("self_characterskin_unlock", parts[0] == "CS" ? "color" : "model", parts[1], parts[2]);
    } else if (const auto number = ParseNumber<int>(parts.back());
               number && parts.size() == 2 && parts[0] == "Riffle") {
        // Pages hold six guns: Riffle_7 gives page 1, so stage E and place 1, and Riffle_13 gives
        // L and 1. Numbers 0 to 5 fall to C, as do those from 18 up.
        const int page = *number / 6;
        ReportUnlock(weapon, "gun", page == 1 ? "E" : page == 2 ? "L" : "C", std::to_string(*number % 6));
    }
}

}  // namespace

void OmniAdsManager::Describe(Type<OmniAdsManager>& type) {
    type.Field("pushItem", &OmniAdsManager::pushItem)
        .Field("originAdsRect", &OmniAdsManager::originAdsRect)
        .Field("exchangeEnergyView", &OmniAdsManager::exchangeEnergyView)
        .Field("noAdsView", &OmniAdsManager::noAdsView)
        .Field("noAdsBtn", &OmniAdsManager::noAdsBtn)
        .Field("exchangeBtn", &OmniAdsManager::exchangeBtn)
        .Property("OpenExchange", [](OmniAdsManager&) { return *OpenExchange; })
        .Property("CurrentWheelShowType", [](OmniAdsManager&) { return *CurrentWheelShowType; });
}

void OmniAdsManager::Wake() {
    // PanelBase::Show goes through this pointer, so it has to be set before a popup with a native
    // ad opens.
    instance = this;
    Subscribe();
    GetGameParamInfo();
    if (IsOpposdChannel()) HongbaoStarter::HongbaoCtrl::CheckShowHongbao({});
    TitleScreen::showSettingBtnAtFirstLevel = IsOppoChannel();
}

void OmniAdsManager::Subscribe() {
    TitleScreen::OnShowEvent.Add(this, &OmniAdsManager::OnEnterTitleScreen);
    TitleScreen::OnHideEvent.Add(this, &OmniAdsManager::OnGameStart);
    GameOverScreen::OnShowEvent.Add(this, &OmniAdsManager::OnGameFail);
    GameOverScreen::OnHideEvent.Add(this, &hideOriginAds);
    WinScreen::OnHideEvent.Add(this, &hideOriginAds);
    WinScreen::OnNextLevel.Add(this, &OmniAdsManager::OnNextLevel);
    WinScreen::OnShowEvent.Add(this, &OmniAdsManager::OnGameWin);
    MultiplierUI::OnPawnEscapedAllEvent.Add(this, [this](float multiplier) { m_multiplier = multiplier; });
    PowerRewardCallback::OnHideEvent.Add(this, &OmniAdsManager::showOriginAds);
    RandomUnlockButton::OnItemPickEvent.Add(this, &OmniAdsManager::OnUnlockSkinEvent);
    ExchangeManager::OnGetNoAds.Add(this, &OmniAdsManager::OnGetNoAds);
}

void OmniAdsManager::Start() {
    Time::SetTargetFrameRate(60);
    showBanner();
    OnHome();
    InitData();
}

void OmniAdsManager::InitData() {
    constexpr std::string_view kKey = "lastTimeEnterGameToday";
    const DateTime now = Calendar::Now();
    const DateTime last = DateTime::Parse(Preferences::GetString(kKey)).value_or(DateTime());
    // The stored value has no time of day. With 5 May saved, any moment after midnight at the
    // start of 6 May counts as a new day, while another start on 5 May does not. A missing or
    // unreadable date falls back to a default DateTime.
    IsFirstTimeEnterGameToday = now > last.Date() + TimeSpan::FromDays(1);
    Preferences::SetString(kKey, now.ToString("yyyy-MM-dd"));
    Preferences::Save();
}

// Goes back to the defaults first, so both offer buttons stay hidden until an answer opens the
// exchange. The callback is set before the request, which lets even an immediate answer reach it.
void OmniAdsManager::GetGameParamInfo() {
    IsGameParamInfoGot = false;
    OpenExchange = false;
    CurrentWheelShowType = WheelShowType::Button;
    RefreshAdsBtns();
    CoreManager::Instance()->getGameConfigCallFun = {this, &OmniAdsManager::OnGameParamInfo};
    CoreManager::Instance()->InitGameConfig(1);
}

void OmniAdsManager::OnGameParamInfo(bool got) {
    const std::string status = CoreManager::Instance()->GetConfigValue("status");
    const std::string exchange = CoreManager::Instance()->GetConfigValue("ydjf");
    Log::Write(Severity::Info,
               Format("GetGameParamInfo,result: {0},status:{1},ydjf:{2}", got, status, exchange));
    if (!got) return;
    IsGameParamInfoGot = true;

    // An empty status keeps the present wheel and still lets the exchange value be read. Text that
    // is not a number ends the method with both unchanged.
    const std::optional<int> wheel =
        status.empty() ? static_cast<int>(*CurrentWheelShowType) : ParseNumber<int>(status);
    if (!wheel) return;
    CurrentWheelShowType = static_cast<WheelShowType>(*wheel);
    // Only the number 1 opens the exchange; empty or unreadable text compares as unequal.
    OpenExchange = ParseNumber<int>(exchange) == 1;
    RefreshAdsBtns();
}

void OmniAdsManager::RefreshAdsBtns() {
    noAdsBtn->SetActive(OpenExchange && !ExchangeManager::HadNoAds());
    exchangeBtn->SetActive(OpenExchange);
}

void OmniAdsManager::OnEnterTitleScreen() {
    constexpr int kNoAdsOfferLevel = 5;
    constexpr int kExchangeOfferLevel = 10;
    pushItem->Show();
    if (std::exchange(IsFirstTimeEnterGameToday, false)) ShowDailyPopup(LevelIndex());
    RefreshAdsBtns();
    // The level offers need a title reached through OnNextLevel, so coming back to it another way
    // at index 5 or 10 does not repeat them.
    if (!std::exchange(gotoNextLevel, false)) return;
    if (LevelIndex() == kExchangeOfferLevel) exchangeEnergyView->Show();
    if (LevelIndex() == kNoAdsOfferLevel) noAdsView->Show();
}

// Above index 18, players with no-ads get the exchange; the others get it about 3 times in 10 and
// the no-ads offer otherwise. From 4 to 18 there is only the no-ads offer, and nothing for those
// who have it. Below 4 nothing opens.
void OmniAdsManager::ShowDailyPopup(int levelIndex) {
    const bool hadNoAds = ExchangeManager::HadNoAds();
    if (levelIndex > 18 && (hadNoAds || Random::Value() < 0.3f)) {
        exchangeEnergyView->Show();
    } else if (levelIndex >= 4 && !hadNoAds) {
        noAdsView->Show();
    }
}

void OmniAdsManager::OnGameStart() {
    pushItem->Close();
    Log::Info("--OnLevelStart {}", LevelText(1));
    // The saved index counts from 0 and still points at the level being played, so index 4 is
    // reported as level 5.
    TjManager::Instance()->StartLevel(LevelText(1));
}

void OmniAdsManager::OnGameFail() {
    Log::Info("--OnLevelFail {}", LevelText(1));
    TjManager::Instance()->FailLevel(LevelText(1), "0");
    showOriginAds();
}

void OmniAdsManager::OnGameWin() {
    // Waits a frame so that a reward popup opened later in this one is still noticed. While that
    // popup is up the native ad is not opened here; its OnHideEvent does it instead.
    ComponentExt::InvokeNextFrame(this, [this] {
        if (!PowerRewardCallback::isShowing) showOriginAds();
    });
    // The saved index has moved on already, which makes it the number of the level just won.
    Log::Info("--OnLevelWin {}", LevelText(0));
    TjManager::Instance()->FinishLevel(LevelText(0), "0");
}

void OmniAdsManager::OnNextLevel(bool isMultiple) {
    OnInGame(isMultiple, false, true);
    gotoNextLevel = true;
}

void OmniAdsManager::OnGetNoAds() {
    hideBanner();
    // With the exchange open, the no-ads button goes only if HadNoAds is already true, so the
    // purchase has to be recorded before the event is raised.
    RefreshAdsBtns();
}

bool OmniAdsManager::SkipsAds() { return DebugOptions::NoAds || IsChannel({"sucai", "common", "bh"}); }

// True means that the ad was asked for, not that it was seen. The place is checked against the
// level, so it may be refused at one level and opened at another.
bool OmniAdsManager::showInterstitial(const std::string& place) {
    Log::Info("准备打开插屏");
    if (ExchangeManager::HadNoAds() || SkipsAds() ||
        !ADManager::Instance()->IsAdBeOpenInLevel(place, LevelIndex()))
        return false;
    Log::Info("准备打开插屏{}", place);
    ADManager::Instance()->OpenAd(place);
    return true;
}

// Where ads are skipped, the reward is granted at once. HadNoAds plays no part, so players who
// have it still watch videos for rewards. The handler keeps its own copy of the callback, as the
// ad may end after this function has returned.
void OmniAdsManager::showRewarded(const std::string& place, Delegate<bool> onCloseCallback) {
    if (SkipsAds()) return onCloseCallback(true);
    if (!isRewardedAvailable(place)) return Log::Info("准备打开视频 视频没有准备好{}", place);
    Log::Info("准备打开视频{}", place);
    ADManager::Instance()->OpenAd(place, [onCloseCallback](Omni::ADResult result, const Omni::ADParam&) {
        const bool rewarded = result == Omni::ADResult::Success;
        Log::Info("打开视频{}", rewarded ? "成功" : "失败");
        onCloseCallback(rewarded);
    });
}

bool OmniAdsManager::isRewardedAvailable(const std::string& place) {
    if (SkipsAds()) return true;
    const bool ready = ADManager::Instance()->IsAdReady(place);
    Log::Write(Severity::Info, Format("广告是否准备好：{0},{1}", place, ready));
    return ready;
}

void OmniAdsManager::showBanner() {
    if (!ExchangeManager::HadNoAds() && !DebugOptions::NoAds) ADManager::Instance()->OpenAd("banner");
}

void OmniAdsManager::hideBanner() { ADManager::Instance()->CloseAd("banner"); }

void OmniAdsManager::showOriginAds() {
    if (!ExchangeManager::HadNoAds()) originAdsRect->ShowAds();
}

// Has no HadNoAds test, so an ad opened before the purchase can still be closed.
void OmniAdsManager::hideOriginAds() { OriginAdsRect::HideAds(); }

void OmniAdsManager::OnLoading() { TjManager::Instance()->TJCustomEvent("app_loading_show"); }

void OmniAdsManager::OnHome() { TjManager::Instance()->TJCustomEvent("app_home_show"); }

void OmniAdsManager::OnShowRewardedVideoBtn(const std::string& tag) {
    TjManager::Instance()->TJCustomEvent("ad_video_ready", {{"ad_pos", tag}});
}

void OmniAdsManager::OnInGame(bool isMultipleReward, bool isSkip, bool isWin) {
    // Either may be absent: no gun gives an empty skinID, and no controller gives superpower 0.
    const Ref<SkinItem> gun = MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::GUN);
    const Ref<InputController> input = SingletonHelper::Get<InputController>();
    TjManager::Instance()->TJCustomEvent(
        "self_inGame", {{"level", LevelText(isSkip || isWin ? 0 : 1)},
                        {"skinID", gun ? gun->Asset::Name() : ""},
                        {"multiplier", Format("{0}", m_multiplier)},
                        {"multiReward", Flag(isMultipleReward)},
                        {"skip", Flag(isSkip)},
                        {"pass", Flag(isWin)},
                        {"superpower", Flag(input && input->BulletType != BulletType::RAYCAST)}});
}

void OmniAdsManager::OnUpgrade(bool isPeople, int level) {
    TjManager::Instance()->TJCustomEvent(
        "self_upgrade", {{"attributes", isPeople ? "people" : "reward"}, {"grade", std::to_string(level)}});
}

void OmniAdsManager::OnUnlockSkinEvent(Ref<GItem> item) {
    // The report is built from the asset's name, so renaming a skin asset changes what is sent or
    // stops it.
    ReportUnlock(item->Asset::Name());
    ExitView::SaveData();
}

bool OmniAdsManager::IsChannel(std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, CoreManager::Instance()->GetChannel()) > 0;
}

// Defined by exclusion: a channel missing from this list, even one with an empty name, counts as
// this kind. A new channel that should not has to be added here.
bool OmniAdsManager::IsVqdChannel() {
    return !IsChannel({"xiaomily", "xiaomi", "meizu", "oppo", "opposd", "vivo", "common", "sucai", "huawei",
                       "ad4399", "huaweisd", "huaweimj", "tencent"});
}

bool OmniAdsManager::IsTest() {
    return std::ranges::count(MonetizationSettings::Get().testProjectIds,
                              CoreManager::Instance()->GetPrjid()) ||
           IsSucaiChannel();
}

}  // namespace kavrel
