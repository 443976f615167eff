/*
 * Enters the component and asset types of the monetization code in the registry it is handed, one
 * batch for each group of related classes. It creates none of these objects and keeps no state;
 * each class is passed as a template argument, which is why the headers that define the classes
 * are included here.
 */
#include "monetization/Types.h"

#include "monetization/ads/AdPlacement.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/MonetizationSettings.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/ads/RewardedAdButton.h"
#include "monetization/analytics/CustomAnalytics.h"
#include "monetization/analytics/FrameRateReports.h"
#include "monetization/desktop/DesktopSdk.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/exit/Channels.h"
#include "monetization/exit/ExitView.h"
#include "monetization/offers/PowerOffers.h"
#include "monetization/offers/ResultOffers.h"
#include "monetization/redpackets/HongbaoWindows.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddMonetizationTypes(TypeRegistry& types) {
    types.Add<MonetizationSettings, DesktopSdkSettings, OmniAdsManager, OriginAdsRect, OmniPushItem>();
    types.Add<InterstitialAd, RewardedVideoAd, RewardedAdButton, ButtonAdsAvailable, RewardButtonGetText>();
    types.Add<BannerAd, BannerItem>();
    types.Add<LaserRewardCallback, PowerRewardCallback, PowerRewardReminder, SkipLevelCallback,
              MultiplyCoinCallback, NetworkReminder>();
    types.Add<ExchangeManager, NoAdsView, ExchangeEnergyView, ConfirmView, EnergyText>();
    types.Add<ExitDetector, ExitView, MoreGameBtn, OppoChannelSetting, VivoEmailAddressText>();
    types.Add<Channel4399Setting, CommonChannelSetting, GDPRButton>();
    types.Add<CustomAnalytics, GAHandler, PerformanceAnalytics>();

    using namespace HongbaoStarter;
    // These names are looked up with the help of the using-directive above, which covers only the
    // lines after it in this function and so leaves the earlier batches untouched.
    types.Add<HongbaoUIs, HongbaoWin, TixianWin, HongbaoFloatTips, ButtonTixian, HongBaoTiXianButton,
              FingerClick>();
}

}  // namespace kavrel
