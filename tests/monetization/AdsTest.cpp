#include "framework/effects/SlowmoManager.h"
#include "framework/screens/TitleScreen.h"
#include "kit/data/Data.h"
#include "monetization/ads/AdUnits.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/analytics/CustomAnalytics.h"
#include "monetization/analytics/FrameRateReports.h"
#include "monetization/analytics/SessionEvents.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/exit/ExitView.h"
#include "monetization/redpackets/HongbaoCtrl.h"
#include "monetization/sdk/ADManager.h"
#include "monetization/sdk/AndroidBridge.h"
#include "platform/audio/Audio.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Text.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using Lanthorn::Data;
using testing::ElementsAre;
using testing::IsEmpty;
using AdsTest = SdkTest;

TEST_F(AdsTest, StrangeAnswersNeitherGrantTwiceNorLeaveTheSoundPaused) {
    Sdk().unseenPositions.push_back("video");
    std::string results;
    const auto open = [&] {
        OmniAdsManager::showRewarded("video", [&](bool rewarded) { results += rewarded ? 'y' : 'n'; });
    };
    // Together with the three calls further down, showRewarded is called five times, yet only four
    // letters are expected: two y and two n. The repeated, empty and separator-only answers must
    // add none.
    open();
    open();
    Answer("ADManager", "VideoCallBack", "other#true");
    // An answer for another position must not end the video that is open, and the sound that is
    // still paused shows that it did not.
    EXPECT_TRUE(Audio::IsPaused());
    for (const char* answer : {"video#TRUE#1#2#3#4#5#6#7", "video#true", "", "###"})
        Answer("ADManager", "VideoCallBack", answer);
    for (const char* answer : {"video#perhaps", "video"}) {
        open();
        Answer("ADManager", "VideoCallBack", answer);
    }
    Sdk().adsReady = false;
    open();
    EXPECT_EQ(results, "yynn");
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(AdsTest, ThePushVideoWaitsUntilItIsReadyAndGivesWayToPopups) {
    Sdk().adsReady = false;
    Launch();
    EXPECT_THAT(TakeCalls("openYsAd"), IsEmpty());
    Tap("NoAdsButton");
    Sdk().adsReady = true;
    // The popup's close button is not there at first. The wait below gives it time to come, and
    // shows as well that the push video, though ready by now, holds back while the popup is open.
    EXPECT_FALSE(CanTap("Close"));
    RunSeconds(3.1f);
    EXPECT_THAT(TakeCalls("openYsAd"), IsEmpty());
    Tap("Close");
    EXPECT_THAT(TakeCalls("openYsAd"), ElementsAre(testing::StartsWith(R"(["mini_video",120,200,)")));
}

TEST_F(AdsTest, TheStatisticsNameLevelsAndUnlocksAsThePlatformExpects) {
    Launch();
    The<TitleScreen>().ChangeState();
    EXPECT_THAT(TakeCalls("startLevel"), ElementsAre(R"(["3"])"));
    SetState(NEGameState::VICTORY);
    RunSeconds(2.1f);
    EXPECT_THAT(TakeCalls("finishLevel"), ElementsAre(R"(["3","0"])"));

    OmniAdsManager& hub = **OmniAdsManager::instance;
    hub.OnInGame(true, false, true);
    hub.OnUpgrade(true, 4);
    // Six items give five events. For a gun the number becomes a letter and a remainder: Riffle_7
    // is reported as stage E, skin 1, and Riffle_12 as stage L, skin 0. The other kinds pass their
    // two numbers on, so R_2_1 is stage 2, skin 1. The last item has no number and is not
    // reported.
    for (const char* item : {"guns/Riffle_7", "guns/Riffle_12", "reticles/R_2_1", "pawns/CS_1_2",
                             "pawns/Pawn_0_3", "guns/Gun"}) {
        hub.OnUnlockSkinEvent(Assets::Load<GItem>(std::string("items/") + item));
    }
    EXPECT_THAT(
        TakeCalls("TJCustomEvent"),
        ElementsAre(
            R"(["self_inGame",{"level":"3","skinID":"Riffle_0","multiplier":"0","multiReward":"1","skip":"0","pass":"1","superpower":"0"}])",
            R"(["self_upgrade",{"attributes":"people","grade":"4"}])",
            R"(["self_weaponskin_unlock",{"type":"gun","stage":"E","skinID":"1"}])",
            R"(["self_weaponskin_unlock",{"type":"gun","stage":"L","skinID":"0"}])",
            R"(["self_weaponskin_unlock",{"type":"aim","stage":"2","skinID":"1"}])",
            R"(["self_characterskin_unlock",{"type":"color","stage":"1","skinID":"2"}])",
            R"(["self_characterskin_unlock",{"type":"model","stage":"0","skinID":"3"}])"));
}

TEST_F(AdsTest, TheNoAdsOfferComesOnlyAtTheFirstStartOfADay) {
    Launch(7);
    EXPECT_TRUE(NoAdsView::isShowing);
    Restart();
    // The second start falls on the same day and reads what the first one stored, so the offer
    // stays away.
    Launch(7);
    EXPECT_FALSE(NoAdsView::isShowing);
}

TEST_F(AdsTest, AButtonWaitsForItsVideoAndThenStays) {
    Sdk().adsReady = false;
    Spawn(R"({"template": "templates/ui/Canvas", "children": [
        {"template": "templates/ui/Button", "name": "Claim", "components": {"ButtonAdsAvailable": {"place": "skin"}}}]})");
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Claim"));
    // The order matters: the video becomes ready first and is then lost again, and the button must
    // stay usable after the loss.
    for (const bool ready : {true, false}) {
        Sdk().adsReady = ready;
        RunSeconds(2.1f);
        EXPECT_TRUE(CanTap("Claim"));
    }
}

TEST_F(AdsTest, ThePublishersOwnAdsAnswerWhenTheirSdkSaysSoAndRestAfterAnInterstitial) {
    Launch();
    InterstitialAd& interstitial = *InterstitialAd::GetInstance();
    RewardedVideoAd& rewarded = *RewardedVideoAd::GetInstance();
    std::string heard;
    const auto hear = [&](char what) { return [&heard, what] { heard += what; }; };
    const auto hearVideo = [&](bool watched) { heard += watched ? 'y' : 'n'; };

    // The callback waits for the SDK to report an end. A failure counts as an end too, so the i is
    // heard after OnInterstitialFailed and the caller is not left hanging.
    interstitial.DisplaySdkAd(hear('i'));
    EXPECT_EQ(heard, "");
    SDKEvents::OnInterstitialFailed();
    interstitial.DisplaySdkAd(hear('c'));
    SDKEvents::OnInterstitialClosed();
    // Falls into the rest after the closed interstitial, so it is answered at once without an
    // event from the SDK.
    interstitial.DisplaySdkAd(hear('r'));
    RunSeconds(29.5f);
    EXPECT_TRUE(interstitial.IsCoolingDown());
    RunSeconds(0.6f);
    // At 30.1 seconds the rest is over, so this one waits for the SDK again. No event follows, and
    // x is never heard.
    interstitial.DisplaySdkAd(hear('x'));
    EXPECT_EQ(heard, "icr");

    // The reward event alone answers nothing; the event that ends the video does. Rewarded and
    // then closed gives y, while rewarded and then failed gives n, each exactly once.
    for (Event<>* end : {&SDKEvents::OnRewardedVideoClosed, &SDKEvents::OnRewardedVideoFailed}) {
        rewarded.ShowSdkRewardedVideo(hearVideo);
        SDKEvents::OnRewardedVideoRewarded();
        (*end)();
    }
    SDKEvents::OnRewardedVideoAvailabilityChanged(false);
    // With no video available the answer is an immediate n, which makes the last letter of
    // "icrynn".
    rewarded.ShowSdkRewardedVideo(hearVideo);
    EXPECT_EQ(heard, "icrynn");
    EXPECT_FALSE(rewarded.IsSdkVideoAvailable());
}

TEST_F(AdsTest, ATunedValuePutsAWhiteBarWhereTheBannerWouldBe) {
    Tune("EnableDebugWhiteBannerAndroid", true);
    Launch();
    EXPECT_EQ(RectTransform::Of(SceneObject::Find("__SYSTEM__BANNER_BACKGROUND__")->Child(0)).Size(),
              Vector2(960, 150));
}

using ExitTest = SdkTest;

TEST_F(ExitTest, TheBackKeySavesAndHoldsTimeEvenDuringASlowMotion) {
    Launch();
    The<SlowmoManager>().ConstantAttackSlowMo(0.25f, 0.5f);
    RunFrames(2);
    PressBack();
    // Pressed again while time is already stopped. If the scale were noted anew here, it would be
    // 0, and Cancel could not bring back the 0.25 of the slow motion.
    PressBack();
    for (const char* file : {"_.data", "dosage_ua_setup.bin"})
        EXPECT_TRUE(std::filesystem::exists(UserFolderPath() / file));
    const double stopped = Time::Now();
    RunSeconds(1);
    EXPECT_EQ(Time::Now(), stopped);
    Tap("Cancel");
    EXPECT_EQ(Time::Scale(), 0.25f);

    PressBack();
    Tap("Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ExitTest, APlatformsOwnDialogShowsInsteadAndTheDevelopersKeyMOnlyFlipsAFlag) {
    Sdk().supportsExit = true;
    Launch();
    const bool wasReady = OmniAdsManager::isInternetReady;
    InputFeed::TapKey(Key::M);
    RunFrames(3);
    EXPECT_NE(OmniAdsManager::isInternetReady, wasReady);
    PressBack();
    EXPECT_FALSE(ExitView::IsShowing);
    EXPECT_THAT(TakeCalls("openExitGame"), testing::SizeIs(1));
}

class ChannelTest : public SdkTest, public testing::WithParamInterface<std::string> {};

TEST_P(ChannelTest, ShowsItsOwnDifferencesAndNoOthers) {
    const std::string& channel = Sdk().channel = GetParam();
    const bool isReview = channel == "common" || channel == "bh";
    Launch();
    // Each line compares a feature with a condition on the channel, so the same check demands it
    // on one channel and forbids it on all the others.
    EXPECT_EQ(CanTap("MoreGames"), channel == "oppo");
    EXPECT_EQ(CanTap("Claim"), channel == "opposd");
    EXPECT_EQ(bool(SceneObject::Find("Contact")), channel == "vivo");
    EXPECT_EQ(The<Button>("Cancel").Owner().GetComponentInChildren<Text>()->GetText() == "继续",
              channel == "ad4399");
    EXPECT_EQ(OmniAdsManager::IsTest(), channel == "sucai");
    EXPECT_EQ(MainSaveData().Inventory.GetMoney(Assets::Load<GCurrency>("items/Coin")),
              isReview ? 999999 : 0);

    bool grantedAtOnce = false;
    // The flag can become true only if the callback runs before the check below, that is, without
    // waiting for a video.
    OmniAdsManager::showRewarded(OmniAdsManager::coin_mfzs, [&](bool rewarded) { grantedAtOnce = rewarded; });
    EXPECT_EQ(grantedAtOnce, isReview || channel == "sucai");
    EXPECT_EQ(OmniAdsManager::showInterstitial(OmniAdsManager::level_win), !grantedAtOnce);
}

// The last argument names each run after its channel. GoogleTest requires such names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ChannelTest,
                         testing::Values("desktop", "oppo", "opposd", "vivo", "ad4399", "sucai", "common",
                                         "bh"),
                         [](const auto& info) { return info.param; });

using RedPacketTest = SdkTest;
using namespace HongbaoStarter;

TEST_F(RedPacketTest, ANewPlayerClaimsOnePacketEverAndCannotCashItOut) {
    Sdk().channel = "opposd";
    // The spaces are deliberate: the switch must be read as on in spite of them.
    Sdk().parameters["hbsh"] = " 1 ";
    // Holds characters with a meaning in a query string. They must arrive percent-encoded, as
    // a%26b%3Dc, or the page would read a second parameter out of the id.
    Java::StandIns()->Class(Omni::AndroidBridge::kClass).Method("getAppid", [](const JavaArguments&) {
        return "a&b=c";
    });
    Launch();
    PressBack();
    EXPECT_FALSE(ExitView::IsShowing);
    Tap("Claim");
    Tap("Explanation");
    EXPECT_THAT(TakeCalls("openActivityWeb"),
                ElementsAre(R"(["https://example.com/tx/txsm.html?appid=a%26b%3Dc","提现说明"])"));
    Tap("SdkPage/Close");
    Tap("CashOut");
    // The packet's 8.88 is below the 30 that cashing out requires, so only a passing message
    // appears.
    EXPECT_EQ(The<Text>("Message").GetText(), "余额不足30元");
    RunSeconds(2.6f);
    EXPECT_FALSE(SceneObject::Find("Toast"));

    Restart();
    // The channel and the parameters are set afresh between Restart and Launch, so that the second
    // start sees these values.
    Sdk().channel = "opposd";
    Sdk().parameters = {{"hbsh", "1"}, {"ydjf", "1"}, {"status", "1"}};
    Launch();
    EXPECT_TRUE(OmniAdsManager::OpenExchange);
    EXPECT_EQ(OmniAdsManager::CurrentWheelShowType, OmniAdsManager::WheelShowType::AutoPop);
    Tap("Withdraw");
    // Still the amount of the one packet: the second start added nothing, and the flag records
    // that the packet for new players is spent.
    EXPECT_EQ(Preferences::GetString(HongbaoData::SAVE_KEY),
              R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
    EXPECT_TRUE(CanTap("CashOut"));
}

TEST_F(RedPacketTest, AnInvalidRecordIsReplaced) {
    Preferences::SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount": 5, "gotNewUserHongbao")");
    EXPECT_EQ(HongbaoData::Load().hongbaoAmount, 0);
    // The first call has already replaced the broken record, so this one finds a readable record
    // and adds no second error.
    HongbaoData::Load();
    EXPECT_THAT(errors.Take(), testing::SizeIs(1));
}

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, SessionsAndLevelTimeLeaveOutTheBackground) {
    Launch();
    CustomAnalytics& bus = *CustomAnalytics::GetInstance();
    bus.FireEventWithCurrentLevel(AnalyticEvent::LevelStarted);
    Calendar::Advance(TimeSpan::FromSeconds(320));
    world->SetPaused(true);
    Calendar::Advance(TimeSpan::FromHours(5));
    world->SetPaused(false);
    Calendar::Advance(TimeSpan::FromSeconds(640));
    bus.FireEventWithCurrentLevel(AnalyticEvent::LevelEnded);
    bus.FireEventWithNameAndCurrentLevel(AnalyticEvent::RewardedVideoTaken);
    bus.FireEventWithCurrentLevel(AnalyticEvent::InterstitialShowSucceeded);

    EXPECT_EQ(Data::Get("session_index", 0), 2);
    // 320 seconds before the pause and 640 after it make 960; the five hours in between do not
    // count. The tolerance allows for the coarse steps of the clock.
    EXPECT_NEAR(Data::Get("total_gameplay_time", 0.0f), 960, 64);
    EXPECT_EQ(Data::Get("rewarded_videos_shown", 0) + Data::Get("interstitials_shown", 0), 2);
    EXPECT_FALSE(Data::Get("no_rewarded_video_yet", true));
}

TEST_F(AnalyticsTest, UnsubscribedSessionEventsWouldNameTheFirstHundredSessionsAndTheirLengths) {
    Launch();
    std::vector<CustomAnalytics::Payload> marks;
    for (const AnalyticEvent event : {AnalyticEvent::SessionStarted, AnalyticEvent::SessionEnded}) {
        CustomAnalytics::GetInstance()->RegisterCallback(
            event, [&marks](const CustomAnalytics::Payload& data) { marks.push_back(data); });
    }
    // In steps of 32 the 600 seconds come out as 608, which is 19 steps. The two hours below are
    // 7200 seconds, exactly 225 steps, and stay as they are.
    Calendar::Advance(TimeSpan::FromSeconds(600));
    world->SetPaused(true);
    Calendar::Advance(TimeSpan::FromHours(2));
    world->SetPaused(false);
    // An ASSERT, because both elements are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(marks.size(), 2u);

    const auto names = [](const std::vector<SessionEvents::DesignEvent>& events) {
        std::vector<std::string> texts;
        for (const auto& [name, value] : events)
            texts.push_back(fmt::format("{} {}", name, value.value_or(-1)));
        return texts;
    };
    // The clock's seconds are floats, which in 2030 move in steps of 32.
    EXPECT_THAT(names(SessionEvents::OnSessionEnded(marks[0])), ElementsAre("Session:1:Played 608"));
    EXPECT_THAT(names(SessionEvents::OnSessionStarted(marks[1])), ElementsAre("Session:2:Started 7200"));
    // The very first session is preceded by an event without a value, printed here as -1. The 10.5
    // seconds are cut to 10, not rounded.
    EXPECT_THAT(names(SessionEvents::OnSessionStarted({1, 0.f, 0.f, 10.5f, 0.f})),
                ElementsAre("GameLaunched -1", "Session:1:Started 10"));
    EXPECT_THAT(SessionEvents::OnSessionStarted({101, 0.f, 0.f, 10.f, 0.f}), IsEmpty());
}

TEST_F(AnalyticsTest, ASenderHoldsEventsUntilItsServiceIsReady) {
    bool ready = false;
    std::string sent;
    AnalyticsSender sender([&] { return ready; });
    sender.SendEvent([&] { sent += 'a'; });
    EXPECT_EQ(sent, "");
    ready = true;
    // Sending b also releases the a that was held, and the older event has to go first.
    sender.SendEvent([&] { sent += 'b'; });
    EXPECT_EQ(sent, "ab");
}

TEST_F(AnalyticsTest, TheFrameRateReportCountsWholeWindowsOnly) {
    FPSMonitor::StartRecording();
    EXPECT_FALSE(FPSMonitor::GetReport());
    for (const float rate : {32.f, 64.f, 16.f}) {
        for (int i = 0; i < 10; ++i) world->RunFrame(1 / rate);
    }
    // One frame of a whole second would pull the minimum far below 16 if it were counted. It is
    // left out, so the mean is (32 + 64 + 16) / 3 = 37.33 and the median 32.
    world->RunFrame(1);
    EXPECT_THAT(FPSMonitor::GetReport()->ToString(),
                testing::MatchesRegex(R"(FPSReport \(min = 16, max = 64, mean = 37.33.*, median = 32\))"));
}

}  // namespace
}  // namespace kavrel
