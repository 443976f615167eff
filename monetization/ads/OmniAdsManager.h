#pragma once

#include "framework/economy/GItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace kavrel {

class ExchangeEnergyView;
class NoAdsView;
class OmniPushItem;
class OriginAdsRect;

/// Decides which ad shows where, knows the store channel and the platform's game parameters, and sends the
/// statistics.
class OmniAdsManager final : public Component {
public:
    static void Describe(Type<OmniAdsManager>& type);

    enum class WheelShowType { AutoPop = 1, Button = 2 };

    // Interstitial positions, then rewarded ones.
    static inline const std::string level_up = "level_up", game_out = "game_out", extra_fail = "extra_fail",
                                    level_win = "level_win", exit_game = "exit_game",
                                    level_fail = "level_fail", game_win = "game_win",
                                    activity_win = "activity_win", extra_win = "extra_win";
    static inline const std::string level_win_mfzs = "level_win_mfzs", upgrade_dj_mfzs = "upgrade_dj_mfzs",
                                    level_up_mfzs = "level_up_mfzs", pass_mfzs = "pass_mfzs",
                                    coin_mfzs = "coin_mfzs", skin_mfzs = "skin_mfzs", skin = "skin",
                                    level_fail_mfzs = "level_fail_mfzs";

    static inline WorldLocal<Ref<OmniAdsManager>> instance;
    // What the platform's game parameters say, once they have come.
    static inline WorldLocal<bool> IsGameParamInfoGot{false};
    static inline WorldLocal<bool> OpenExchange{false};
    /// Any other number turns the wheel off.
    static inline WorldLocal<WheelShowType> CurrentWheelShowType{WheelShowType::Button};
    static WheelShowType GetWheelShowType() { return *CurrentWheelShowType; }
    /// Would answer every question about a video in a development editor, which the game never runs in, so
    /// nothing reads it. The key M flips it.
    static inline WorldLocal<bool> isInternetReady{false};

    /// False when a rule forbids it. Nothing tells of its end.
    static bool showInterstitial(const std::string& place);
    /// The callback says whether the reward was earned. It never comes when the video is not ready.
    static void showRewarded(const std::string& place, Delegate<bool> onCloseCallback);
    static bool isRewardedAvailable(const std::string& place);
    static void showBanner();
    static void hideBanner();
    void showOriginAds();
    static void hideOriginAds();

    static void OnLoading();
    static void OnHome();
    static void OnShowRewardedVideoBtn(const std::string& tag);
    void OnInGame(bool isMultipleReward, bool isSkip, bool isWin);
    void OnUpgrade(bool isPeople, int level);
    /// Reports the skin by the parts of its asset's name, and saves every store.
    void OnUnlockSkinEvent(Ref<GItem> item);

    static bool IsOppoChannel() { return IsChannel({"oppo"}); }
    static bool IsOpposdChannel() { return IsChannel({"opposd"}); }
    static bool IsVivoChannel() { return IsChannel({"vivo"}); }
    static bool Is4399Channel() { return IsChannel({"ad4399"}); }
    static bool IsHuaweiChannel() { return IsChannel({"huawei"}); }
    static bool IsMeizuChannel() { return IsChannel({"meizu"}); }
    static bool IsXiaoMiChannel() { return IsChannel({"xiaomily", "xiaomi"}); }
    static bool IsSucaiChannel() { return IsChannel({"sucai"}); }
    static bool IsCommonChannel() { return IsChannel({"common", "bh"}); }
    static bool IsVqdChannel();
    static bool IsTest();

private:
    static bool IsChannel(std::initializer_list<std::string_view> names);
    /// Videos count as watched at once, and there are no interstitials.
    static bool SkipsAds();

    void Wake() override;
    void Start() override;
    void Subscribe();
    void GetGameParamInfo();
    void OnGameParamInfo(bool got);
    void InitData();
    void RefreshAdsBtns();

    void OnEnterTitleScreen();
    void ShowDailyPopup(int levelIndex);
    void OnGameStart();
    void OnGameFail();
    void OnGameWin();
    void OnNextLevel(bool isMultiple);
    void OnGetNoAds();

    Ref<OmniPushItem> pushItem;
    Ref<OriginAdsRect> originAdsRect;
    Ref<ExchangeEnergyView> exchangeEnergyView;
    Ref<NoAdsView> noAdsView;
    Ref<SceneObject> noAdsBtn;
    Ref<SceneObject> exchangeBtn;

    bool IsFirstTimeEnterGameToday = false;
    bool gotoNextLevel = false;
    float m_multiplier = 0;
};

}  // namespace kavrel
