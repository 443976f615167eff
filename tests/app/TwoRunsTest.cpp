/*
 * Plays two runs of the game in one process and checks that nothing from the first shows in the
 * second. One test pushes a table of static values away from their fresh state, quits, and asks
 * the same table again in the next run. The other changes tuned values and then expects the
 * defaults. In both, the first driver is destroyed at the end of its block, before the second one
 * is built.
 */
#include <fstream>

#include "framework/core/ApplicationHelper.h"
#include "framework/debug/Performance.h"
#include "framework/input/VirtualJoystick.h"
#include "framework/screens/TitleScreen.h"
#include "framework/shop/ShopUIManager.h"
#include "gameplay/guns/LaserLogic.h"
#include "gameplay/spawning/Parachute.h"
#include "gameplay/spawning/SpawnZone.h"
#include "meta/audio/AudioMrg.h"
#include "meta/debug/DebugOptions.h"
#include "meta/settings/SettingsView.h"
#include "meta/shops/ShopPageHandler.h"
#include "meta/wheel/AlternativeLevelUI.h"
#include "meta/wheel/BulletWheelUI.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/exit/ExitView.h"
#include "monetization/offers/PowerOffers.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel {
namespace {

/// A static of the game's state: how to give it a value that no fresh run has, and whether it holds the
/// fresh one.
struct Flag {
    const char* name;
    std::function<void()> set;
    std::function<bool()> isFresh;
};

// T is deduced from the local and from both values, so the three must agree exactly: a float entry
// takes 5.0f, and a plain 5 would not compile. The set value has to differ from the fresh one, or
// a leftover would look like a reset.
template <class T>
Flag Of(const char* name, WorldLocal<T>& local, T fresh, T set) {
    // The local is held by reference, so both functions reach the static itself when they are
    // called. The two values are copied because the parameters end with this call.
    return {name, [&local, set] { local = set; }, [&local, fresh] { return *local == fresh; }};
}

std::vector<Flag> Flags() {
    using Wheel = OmniAdsManager::WheelShowType;
    // Sound and vibration are on in a fresh run, so their pair is true, false where the other
    // switches have false, true. Wheel{7} is a number put straight into the enum and only needs to
    // differ from Button.
    return {
        Of("ExitView::IsShowing", ExitView::IsShowing, false, true),
        Of("SettingsView::IsShowing", SettingsView::IsShowing, false, true),
        Of("ShopPageHandler::IsShowing", ShopPageHandler::IsShowing, false, true),
        Of("BulletWheelUI::isShowing", BulletWheelUI::isShowing, false, true),
        Of("AlternativeLevelUI::isShowing", AlternativeLevelUI::isShowing, false, true),
        Of("PowerRewardCallback::isShowing", PowerRewardCallback::isShowing, false, true),
        Of("ExchangeEnergyView::isShowing", ExchangeEnergyView::isShowing, false, true),
        Of("NoAdsView::isShowing", NoAdsView::isShowing, false, true),
        Of("ConfirmView::isShowing", ConfirmView::isShowing, false, true),
        Of("OmniAdsManager::IsGameParamInfoGot", OmniAdsManager::IsGameParamInfoGot, false, true),
        Of("OmniAdsManager::OpenExchange", OmniAdsManager::OpenExchange, false, true),
        Of("OmniAdsManager::isInternetReady", OmniAdsManager::isInternetReady, false, true),
        Of("OmniAdsManager::CurrentWheelShowType", OmniAdsManager::CurrentWheelShowType, Wheel::Button,
           Wheel{7}),
        Of("InterstitialAd::AdsDisabled", InterstitialAd::AdsDisabled, false, true),
        Of("DebugOptions::NoAds", DebugOptions::NoAds, false, true),
        Of("FireLogic::TimeSinceLastHaptic", FireLogic::TimeSinceLastHaptic, 0.0f, 5.0f),
        Of("ApplicationHelper::IsQuitting", ApplicationHelper::IsQuitting, false, true),
        Of("TitleScreen::showSettingBtnAtFirstLevel", TitleScreen::showSettingBtnAtFirstLevel, false, true),
        Of("PerformanceDebugger::DisplayFPS", PerformanceDebugger::DisplayFPS, false, true),
        Of("AudioMrg::isSoundActive", AudioMrg::isSoundActive, true, false),
        Of("AudioMrg::isVibrateActive", AudioMrg::isVibrateActive, true, false),
        Of("VirtualJoystick::JoyStickInput", VirtualJoystick::JoyStickInput, Vector2{}, Vector2{1, 0}),
        Of("VirtualJoystick::JoyStickHorizontalInput", VirtualJoystick::JoyStickHorizontalInput, 0.0f, 1.0f),
        Of("VirtualJoystick::JoyStickVerticalInputRelative", VirtualJoystick::JoyStickVerticalInputRelative,
           0.0f, -1.0f),
    };
}

class TwoRuns : public testing::Test {
protected:
    DriverOptions Options() const {
        DriverOptions options{.level = 3, .quality = "high"};
        // Both drivers of a test get this one folder, so the second run starts on whatever files
        // the first left there.
        options.game.dataFolder = user.Path();
        return options;
    }

    ErrorWatch errors;
    TemporaryFolder user;
};

TEST_F(TwoRuns, ARunThatEndsWithEveryViewShownLeavesTheNextOneClean) {
    {
        Driver first(Options());
        first.Run("lobby");
        first.Run("tap Guns");
        first.Run("wait 0.5");
        first.Run("back");
        first.Run("wait 0.5");
        for (const Flag& flag : Flags()) flag.set();
        // Two samples show that the setters reached the statics; otherwise the freshness checks
        // below could pass without testing anything.
        ASSERT_TRUE(ExitView::IsShowing);
        ASSERT_TRUE(ShopPageHandler::IsShowing);
        first.Run("tap Quit");
        first.Finish();
    }

    Driver second(Options());
    // Asked before the second run gets its first command, so a value that entering the lobby sets
    // cannot be taken for a leftover.
    for (const Flag& flag : Flags()) EXPECT_TRUE(flag.isFresh()) << flag.name;
    second.Run("lobby");
    EXPECT_THAT(second.Run("status")->Find("views")->AsArray(), testing::Contains(Json("Title")));
    for (const char* popup : {"GunShop", "Wheel", "Settings"})
        EXPECT_THAT(second.Run("status")->Find("views")->AsArray(),
                    testing::Not(testing::Contains(Json(popup))));
    EXPECT_FALSE(Parachute::LastParachute);
    EXPECT_TRUE(ShopUIManager::Of(ShopType::GUN)) << "the shops of this run are in the table";

    // The tap on free space launches the level, and the gun kills.
    second.Run("autoplay aim");
    EXPECT_EQ(second.Run("status")->Find("state")->AsString(), "VICTORY");
    EXPECT_GT(second.Run("status")->Find("killed")->AsInteger(), 0);
    second.Finish();
}

// The table of tuned values is the world's too: what the remote variables or the tuning panel changed goes
// back to the defaults with the run.
TEST_F(TwoRuns, TunedValuesSetRemotelyOrByHandEndWithTheirRun) {
    {
        DriverOptions options = Options();
        options.remoteFile = user.Path() / "remote.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the driver that is given its path is built.
        std::ofstream(options.remoteFile) << R"({"CitizenUpgradeMaxLevel": 5, "NotificationSendHour": 7})";
        Driver first(options);
        first.Run("lobby");
        EXPECT_EQ(*first.Run("tuned CitizenUpgradeMaxLevel"), Json(5));
        // Changes the table directly instead of through the file. After the single pair 0, 9 the
        // query gives 9, where the second run must give 5.
        Lanthorn::Internal::Dosage::DosedValueCollection::GetValue("BaseSurvivorNumber").SetArray({{0, 9}});
        EXPECT_EQ(*first.Run("tuned BaseSurvivorNumber"), Json(9));
        first.Finish();
    }
    // These options name no remote file, so nothing applies the 5 and the 7 again, and the values
    // expected below are the defaults.
    Driver second(Options());
    second.Run("lobby");
    EXPECT_EQ(*second.Run("tuned CitizenUpgradeMaxLevel"), Json(12));
    EXPECT_EQ(*second.Run("tuned NotificationSendHour"), Json(12));
    EXPECT_EQ(*second.Run("tuned BaseSurvivorNumber"), Json(5));
    second.Finish();
}

}  // namespace
}  // namespace kavrel
