/*
 * Plays through the offers that stand between the lobby and a level: the wheel, boss and bonus
 * levels, trial powers, the offline gift and the laser. Each test sets tunings or SDK settings,
 * launches the main scene, taps through an offer, and then reads the game state, the weapon, the
 * skin or the save. Tunings and SDK parameters are set before Launch, so that the scene starts
 * with them. The waits after taps give popups and animations time to finish.
 */
#include "framework/levels/LevelManager.h"
#include "framework/screens/TitleScreen.h"
#include "framework/themes/Theme.h"
#include "meta/wheel/BulletWheelUI.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/offers/PowerOffers.h"
#include "platform/phone/Device.h"
#include "platform/ui/UiView.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using enum NEGameState;

class OffersTest : public SdkTest {
protected:
    // Keeps the daily offer of it out of the way.
    OffersTest() { ExchangeManager::SetHadNoAds(true); }

    static InputController& Weapon() { return The<InputController>(); }
    static Ref<SkinItem> PawnSkin() {
        return MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN);
    }

    // Touches the title screen and waits. It doesn't check that a level has started, because an
    // offer may come up instead; the caller looks for whichever it expects.
    void AskToLaunch() {
        The<TitleScreen>().OnInput(true);
        RunSeconds(0.6f);
    }
    void ReturnToLobby() {
        SetState(LOBBY);
        UiEvents::Send("LeaveGame");
        RunSeconds(0.5f);
    }
    /// Moves on to the first level whose alternative has that tag.
    void GoToOfferOf(std::string_view tag) {
        LevelManager& levels = The<LevelManager>();
        // Levels without an alternative are passed over. When no tag matches, FAIL() leaves only
        // this helper, and the calling test runs on into its own checks.
        for (int index = 0; index < levels.LevelAmount(); ++index) {
            const Ref<GameLevel> alternative = levels.GetLevelForIndex(index)->AlternativeLevel();
            if (!alternative || alternative->LevelTag() != tag) continue;
            levels.SetRealLevelIndex(index);
            return AskToLaunch();
        }
        FAIL() << "no level has one";
    }
};

TEST_F(OffersTest, TheWheelGrantsTheGunUnderItsPointerAndARespinADifferentSector) {
    Launch();
    Tap("WheelButton");
    RunSeconds(0.6f);
    // The sector under the pointer is the one standing most upright, so the one whose up vector
    // has the greatest y. The result is its index among the wheel's children.
    const auto sectorOnTop = [] {
        const auto sectors = The<RectTransform>("Sector0").Owner().Parent()->Children();
        return std::ranges::max_element(sectors, {}, [](SceneObject* sector) { return sector->Up().y; }) -
               sectors.begin();
    };
    ptrdiff_t last = -1;
    for (const char* button : {"Spin", "Respin", "Respin", "Respin"}) {
        WatchVideo(button);
        The<BulletWheelUI>().LaunchWheel();
        RunSeconds(6.5f);
        // The guns repeat every three sectors: sectors 0 and 3 give type 1, sector 4 gives 1 + 4 %
        // 3 = 2.
        EXPECT_EQ(Weapon().BulletType, static_cast<BulletType>(1 + sectorOnTop() % 3));
        // Stores the new sector and compares the previous one with it. The initial -1 is no index,
        // so the first spin always passes.
        EXPECT_NE(std::exchange(last, sectorOnTop()), sectorOnTop());
    }
    EXPECT_EQ(MainSaveData().WheelSpinAmount, 4);
    Tap("Play");
    EXPECT_EQ(GameState(), INGAME);
}

TEST_F(OffersTest, AWheelThatPopsByItselfTrapsNobodyWhenVideosFail) {
    Sdk().parameters["status"] = "1";
    // Videos still play to their end but earn nothing, so Spin must leave the player in the lobby
    // with a way out. The level then starts with the plain RAYCAST gun.
    Sdk().rewardGranted = false;
    Launch();
    AskToLaunch();
    WatchVideo("Spin");
    RunSeconds(5);
    EXPECT_EQ(GameState(), LOBBY);
    Tap("NoThanks");
    RunSeconds(0.6f);
    EXPECT_EQ(GameState(), INGAME);
    EXPECT_EQ(Weapon().BulletType, BulletType::RAYCAST);
}

TEST_F(OffersTest, TheFreeSpinComesAtTheNextDailyTime) {
    Tune("DailyWheelSpinHour", 12);
    Tune("DailyWheelSpinMinute", 0);
    Tune("DailyWheelSpin", true);
    Launch();
    Tap("WheelButton");
    RunSeconds(0.5f);
    Tap("FreeSpin");
    // The spin just taken was before noon on the 15th, so the next falls at that noon. The exact
    // moment doesn't count yet. A last spin at noon itself moves the next one a full day on, to
    // the 16th.
    const DateTime noon(2030, 1, 15, 12);
    EXPECT_EQ(BulletWheelUI::GetNextFreeSpinDate(), noon);
    EXPECT_FALSE(BulletWheelUI::HasFreeSpin(noon));
    MainSaveData().LastSpinDate = noon;
    EXPECT_EQ(BulletWheelUI::GetNextFreeSpinDate(), DateTime(2030, 1, 16, 12));
}

TEST_F(OffersTest, ABossOfferDeclinedPlaysThePlainLevel) {
    Sdk().adsReady = false;
    Launch();
    GoToOfferOf("boss");
    // With no ad ready the offer still shows, but only its refusal can be tapped.
    EXPECT_FALSE(CanTap("Watch"));
    Tap("NoThanks");
    EXPECT_EQ(GameState(), INGAME);
    EXPECT_EQ(The<LevelManager>().CurrentLevel->LevelTag(), "");
}

TEST_F(OffersTest, ABonusOfferTakenIsPlayedInATrialSkinAndTheOffersTheme) {
    Launch();
    const Ref<SkinItem> own = PawnSkin();
    GoToOfferOf("bonus");
    // The alternative gets a theme of its own, yet the level is expected in Sunset: the offer's
    // theme wins over the level's.
    The<LevelManager>().GetLevelToLoad()->AlternativeLevel()->LevelTheme = Assets::Load<Theme>("themes/Noon");
    WatchVideo("Watch");
    EXPECT_EQ(GameState(), INGAME);
    EXPECT_EQ(The<LevelManager>().CurrentLevel->LevelTag(), "bonus");
    EXPECT_EQ(The<ThemeManager>().CurrentTheme, Assets::Load<Theme>("themes/Sunset"));
    // The trial shows up as the current skin during play and has to be gone again in the lobby.
    EXPECT_NE(PawnSkin(), own);
    ReturnToLobby();
    EXPECT_EQ(PawnSkin(), own);
}

TEST_F(OffersTest, TheThirdLaunchWithoutAPowerOffersOneThatAVictoryOffersToKeep) {
    Launch();
    // Launches 1 and 2 must go straight into the level. Only the third one stops at the TryGun
    // offer.
    for (int launch = 1; launch < 3; ++launch) {
        AskToLaunch();
        ASSERT_EQ(GameState(), INGAME);
        ReturnToLobby();
    }
    AskToLaunch();
    WatchVideo("TryGun/Watch");
    EXPECT_EQ(GameState(), INGAME);
    EXPECT_NE(Weapon().BulletType, BulletType::RAYCAST);

    SetState(VICTORY);
    The<PowerRewardCallback>().TryToShow();
    RunSeconds(4);
    WatchVideo("KeepPower/Watch");
    EXPECT_EQ(Weapon().RemainingLevelForBulletType, 4);
    EXPECT_FALSE(PowerRewardCallback::isShowing);
}

TEST_F(OffersTest, LevelsEndedOfflineEarnOneSkinThatIsNotOwned) {
    Tune("EnableNetworkReminder", true);
    Tune("NetworkReminderAskFrequency", 2);
    Launch();
    Spawn(R"({"template": "templates/ui/Canvas", "children": [{"template": "framework/Shop"}]})");
    // A copy taken before the claim. The items are keyed, so granting an owned skin would leave
    // the size as it was, and one more entry means a new skin.
    const Json before = ToJson(MainSaveData().Inventory).At("m_items");
    // The gift is looked for at the start of each pass, so it is still hidden after three endings.
    // The online one breaks the row; the last two make two offline in succession, as many as the
    // frequency set above.
    for (const bool online : {false, true, false, false}) {
        EXPECT_TRUE(The<UiView>("OfflineGift").IsHidden());
        Device::Facts().isOnline = online;
        ReturnToLobby();
        SetState(GAMEOVER);
    }
    RunSeconds(0.5f);
    Tap("OfflineGift/Claim");
    EXPECT_EQ(ToJson(MainSaveData().Inventory).At("m_items").AsObject().size(), before.AsObject().size() + 1);
}

TEST_F(OffersTest, TheLaserScenarioHasALobbyButtonThatLaunchesWithIt) {
    Tune("LaserScenario", 1);
    Tune("PowerScenario", 0);
    Launch();
    // This button leads to the level by itself, without a touch on the title screen.
    Tap("LaserButton");
    RunSeconds(0.6f);
    WatchVideo("Watch");
    EXPECT_EQ(GameState(), INGAME);
    EXPECT_EQ(Weapon().BulletType, BulletType::LASER);
}

}  // namespace
}  // namespace kavrel
