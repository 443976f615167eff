/*
 * Plays rounds in the main scene and taps through what surrounds them: endings, rewards, skins,
 * upgrades, offline income, settings and save failures. A test launches the game, brings it to a
 * screen, lets simulated time pass until that screen is ready, then reads the wallet, the save or
 * the level index. Remote values are tuned before the launch. Several tests call a button's
 * handler directly after using the button, to prove that a second call changes nothing.
 */
#include "framework/core/NGameplayCore.h"
#include "framework/levels/LevelManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/spawning/Parachute.h"
#include "meta/audio/AudioMrg.h"
#include "meta/results/GaugeUI.h"
#include "meta/results/WinScreenTovin.h"
#include "meta/settings/QSkinItem.h"
#include "meta/settings/SettingsBar.h"
#include "meta/upgrades/UpgradeManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/exit/ExitView.h"
#include "monetization/offers/ResultOffers.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiView.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using enum NEGameState;

/// The screens between levels, in the real main scene.
class ScreensTest : public SdkTest {
protected:
    // Keeps the offers out of the way.
    ScreensTest() {
        ExchangeManager::SetHadNoAds(true);
        Tune("PowerScenario", 0);
        Tune("EnablePowerGunReminder", false);
    }

    static Ref<GCurrency> Coin() { return Assets::Load<GCurrency>("items/Coin"); }
    static float Wallet() { return PlayerInventory().GetMoney(Coin()); }
    static Ref<SkinItem> FirstSkin() { return Assets::Load<SkinItem>("items/pawns/Pawn_0_0"); }

    /// Plays for a moment, and waits for the screen of that ending.
    void End(NEGameState ending, float levelMoney) {
        // A tap on free space starts the level, so End must be called from the lobby.
        Tap(kFreeSpace);
        RunSeconds(0.5f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(GameState(), INGAME);
        SetState(ending);
        // Adds the difference, so the level's total comes to levelMoney whatever the half second
        // of play has earned. This must precede the wait, during which the ending screen appears.
        The<LevelManager>().AddZombieMoney(levelMoney - The<LevelManager>().GetZombieMoney());
        RunSeconds(3.5f);
    }
    void WaitForSkinChoice() { RunSeconds(5); }
    void WaitForLobby() {
        RunSeconds(4);
        ASSERT_EQ(GameState(), LOBBY);
    }
};

TEST_F(ScreensTest, AVictoryPaysItsExactMoneyOnce) {
    Launch();
    End(VICTORY, 100.7f);
    Tap("Continue");
    // Continue has already settled the payment. Neither a second click nor a late multiplication
    // may pay again.
    The<WinScreenTovin>().OnClick(false);
    The<MultiplyCoinCallback>("Multiply").OnMultiplyCoinClicked();
    WaitForSkinChoice();
    // The fraction is kept: 100.7 is not rounded to whole coins.
    EXPECT_EQ(Wallet(), 100.7f);
    // One win out of the four that a skin takes.
    EXPECT_EQ(The<Text>("Percent").GetText(), "25%");
    Tap("Continue");
    WaitForLobby();
    EXPECT_EQ(The<LevelManager>().RealLevelIndex(), 3);
}

TEST_F(ScreensTest, AVideoMultipliesTheMoneyOnce) {
    Launch();
    End(VICTORY, 40);
    // Only one of the two multiplying buttons is offered; without the gauge setting it is the
    // plain one.
    EXPECT_FALSE(CanTap("MultiplyByGauge"));
    WatchVideo("Multiply");
    The<MultiplyCoinCallback>("Multiply").OnMultiplyCoinClicked();
    WaitForSkinChoice();
    // 40 * 3 = 120; had the second call counted, the wallet would hold more.
    EXPECT_EQ(Wallet(), 120);
}

TEST_F(ScreensTest, TheGaugePaysTheSlotThatItStopsOn) {
    Tune("UseGaugeForVictoryRV", true);
    Launch();
    End(VICTORY, 40);
    EXPECT_FALSE(CanTap("Multiply"));
    WatchVideo("MultiplyByGauge");
    // Read right after the video and again after the wait. Were the gauge still moving, the slot
    // shown could differ from the slot paid.
    const float multiplier = The<GaugeUI>().GetCurrentSlot().Multiplier;
    WaitForSkinChoice();
    EXPECT_EQ(The<GaugeUI>().GetCurrentSlot().Multiplier, multiplier);
    EXPECT_EQ(Wallet(), 40 * multiplier);
}

TEST_F(ScreensTest, TheFourthWinOffersASkinThatIsThenWorn) {
    Launch();
    // Three earlier wins make the coming victory the fourth. It is set after the launch, on the
    // save that the running game uses.
    MainSaveData().GameWonSinceLastSkin = 3;
    End(VICTORY, 0);
    Tap("Continue");
    WaitForSkinChoice();
    WatchVideo("ClaimSkin");
    WaitForLobby();
    EXPECT_EQ(MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN), FirstSkin());
    // Claiming starts a new count of wins and moves on to the skin at index 1.
    EXPECT_EQ(MainSaveData().GameWonSinceLastSkin, 0);
    EXPECT_EQ(MainSaveData().NextSkinToUnlock, 1);
}

TEST_F(ScreensTest, ADeclinedSkinWaitsInTheShopAndTheNextIsNotGranted) {
    Launch();
    MainSaveData().GameWonSinceLastSkin = 3;
    End(VICTORY, 0);
    Tap("Continue");
    WaitForSkinChoice();
    Tap("NoThanks");
    // A reward that arrives after the refusal. The next skin in line is then Pawn_0_1, which must
    // not be handed out in its place.
    The<WinScreenTovin>().OnReward();
    WaitForLobby();
    // Declining still leaves the skin in the inventory; it is just not worn.
    EXPECT_TRUE(PlayerInventory().HasItem(FirstSkin()));
    EXPECT_FALSE(PlayerInventory().HasItem(Assets::Load<SkinItem>("items/pawns/Pawn_0_1")));
    EXPECT_NE(MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN), FirstSkin());
}

TEST_F(ScreensTest, ADefeatPaysNothingAndIsRetriedOrSkippedOnce) {
    Launch();
    End(GAMEOVER, 40);
    // On the defeat screen, a tap on free space retries: the level index stays at 2 and the 40
    // coins are not paid.
    Tap(kFreeSpace);
    WaitForLobby();
    EXPECT_EQ(The<LevelManager>().RealLevelIndex(), 2);

    End(GAMEOVER, 40);
    WatchVideo("Skip");
    // A second skip for the same defeat; if it counted, the index would reach 4 instead of 3.
    The<SkipLevelCallback>().OnSkipLevelClicked();
    WaitForLobby();
    EXPECT_EQ(The<LevelManager>().RealLevelIndex(), 3);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(ScreensTest, VideosThatNeverPayGrantNothingAndTrapNobody) {
    // Videos still play to their end but bring no reward, so each screen must keep its ordinary
    // way out usable afterwards.
    Sdk().rewardGranted = false;
    Launch();
    WatchVideo("SurvivorUpgrade");
    MainSaveData().GameWonSinceLastSkin = 3;
    End(VICTORY, 40);
    WatchVideo("Multiply");
    Tap("Continue");
    WaitForSkinChoice();
    WatchVideo("ClaimSkin");
    Tap("NoThanks");
    WaitForLobby();
    End(GAMEOVER, 0);
    WatchVideo("Skip");
    Tap("Retry");
    WaitForLobby();

    // The plain 40 of the victory, paid once and not multiplied.
    EXPECT_EQ(Wallet(), 40);
    EXPECT_EQ(MainSaveData().CitizenNumberUpgradeLevel, 0);
    // The victory alone moved the index from 2 to 3; the unrewarded skip added nothing.
    EXPECT_EQ(The<LevelManager>().RealLevelIndex(), 3);
    EXPECT_NE(MainSaveData().EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN), FirstSkin());
}

TEST_F(ScreensTest, EachUpgradeIsBoughtWithCoinsOrAVideoUpToItsMaximum) {
    Tune("DisplayWeaponUpgrade", true);
    Launch();
    // A reference, not a copy: the level pointers below must point into the live save to see the
    // purchases.
    SaveDataMainV1& save = MainSaveData();
    for (const auto& [button, level, price, maximum] :
         {std::tuple{"SurvivorUpgrade", &save.CitizenNumberUpgradeLevel, 2000.0f, 12},
          {"IncomeUpgrade", &save.PassiveIncomeUpgradeLevel, 1500.0f, 20},
          {"WeaponUpgrade", &save.WeaponUpgradeLevel, 1500.0f, 10}}) {
        SCOPED_TRACE(button);
        // Exactly the price of the first step, so the purchase empties the wallet and the next
        // step has to be paid with a video.
        PlayerInventory().SetMoney(Coin(), price);
        Tap(button);
        EXPECT_EQ(*level, 1);
        EXPECT_EQ(Wallet(), 0);
        WatchVideo(button);
        EXPECT_EQ(*level, 2);

        *level = maximum;
        // At the maximum, a tap must neither raise the level nor take coins, even with plenty in
        // the wallet.
        PlayerInventory().SetMoney(Coin(), 50000);
        Tap(button);
        EXPECT_EQ(*level, maximum);
        EXPECT_EQ(Wallet(), 50000);
    }
    save.CitizenNumberUpgradeLevel = 11;
    // The last step before the maximum of 12, against 2000 for the first.
    EXPECT_EQ(The<UpgradeManager>().GetCitizenUpgradePrice(), 14856);
}

TEST_F(ScreensTest, WhileASurvivorParachutesInTheHousesCountAndThePromptGiveWay) {
    Launch();
    const TextMesh& count = *SceneObject::Find("Home/CitizenText")->GetComponent<TextMesh>();
    const CanvasGroup& prompt = *SceneObject::Find("Title/Prompt")->GetComponent<CanvasGroup>();
    EXPECT_EQ(prompt.alpha, 1);
    PlayerInventory().SetMoney(Coin(), 2000);
    Tap("SurvivorUpgrade");
    RunSeconds(1);
    // One second after the purchase the survivor is still in the air, so the count and the prompt
    // are both out of sight.
    EXPECT_FALSE(count.IsEnabled());
    EXPECT_EQ(prompt.alpha, 0);
    RunSeconds(8);
    EXPECT_TRUE(count.IsEnabled());
    // The count can be enabled while still scaled down, so its full size is checked too.
    EXPECT_EQ(count.Owner().LocalScale(), kOne);
    EXPECT_EQ(prompt.alpha, 1);
    EXPECT_EQ(count.GetText(), "6");
}

TEST_F(ScreensTest, ALevelStartedUnderAParachutistShowsTheHousesNewCount) {
    Launch();
    const TextMesh& count = *SceneObject::Find("Home/CitizenText")->GetComponent<TextMesh>();
    PlayerInventory().SetMoney(Coin(), 2000);
    Tap("SurvivorUpgrade");
    RunSeconds(1);
    // The state is changed directly while the parachutist is still falling, so the landing never
    // gets to bring the count back.
    SetState(NEGameState::INGAME);
    RunFrames(2);
    // Two frames are enough for the level's start to drop the parachutist and show the count, with
    // the bought survivor included.
    EXPECT_FALSE(Parachute::LastParachute);
    EXPECT_TRUE(count.IsEnabled());
    EXPECT_EQ(count.GetText(), "6");
}

TEST_F(ScreensTest, ALandingSurvivorAndTheHousesCountCoverNeitherEachOtherNorTheLevelMap) {
    // Declared outside the loop because the save outlives each restart: the three rounds end at 6,
    // 7 and 8.
    int citizens = 5;
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size is set before the restart, so the new run begins with it.
        screenWidth = width;
        screenHeight = height;
        Restart();
        Launch();
        // More than the next step costs in any of the three rounds, so one amount serves them all.
        PlayerInventory().SetMoney(Coin(), 20000);
        Tap("SurvivorUpgrade");
        const TextMesh& count = *SceneObject::Find("Home/CitizenText")->GetComponent<TextMesh>();
        const auto corners = RectTransform::Of(*SceneObject::Find("Title/LevelMap")).WorldCorners();
        // Corners 0 and 2 are opposite each other; their difference gives the width and height.
        const Rect levelMap = {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                               corners[2].y - corners[0].y};
        int framesShown = 0;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            RunFrames();
            // A count that is disabled or shrunk almost to nothing covers nothing, so such frames
            // are passed over.
            if (!count.IsEnabled() || count.Owner().LocalScale().x < 0.05f) continue;
            ++framesShown;
            // While the count can be seen, no parachutist may be active.
            ASSERT_FALSE(Parachute::LastParachute && Parachute::LastParachute->Owner().IsActive())
                << "at frame " << frame;
            const Vector2 onScreen = Camera::Main()->WorldToScreen(count.Owner().Position());
            ASSERT_FALSE(levelMap.Contains(onScreen)) << "at frame " << frame;
        }
        // Without this, a count that never appeared would pass the checks above, since each frame
        // would have been skipped.
        EXPECT_GT(framesShown, 60);
        EXPECT_EQ(count.GetText(), std::to_string(++citizens));
    }
}

TEST_F(ScreensTest, OfflineIncomeStartsAfterAnHourAndStopsAfterTwoDays) {
    Launch();
    // Stores the moment of leaving in the save and keeps it, so the cases below can count their
    // minutes from it.
    const DateTime left = MainSaveData().LastSessionDate = Calendar::Now();
    for (const auto& [minutes, level, amount] :
         {std::tuple{-90, 0, 0.0f}, {60, 0, 0.0f}, {61, 0, 21.35f}, {9000, 0, 1008.0f}, {2880, 5, 2880.0f}}) {
        MainSaveData().PassiveIncomeUpgradeLevel = level;
        // Level 0 earns 0.35 a minute. At 60 minutes nothing is paid yet; at 61 the whole time
        // counts, 61 * 0.35 = 21.35. Beyond two days the time is held at 2880 minutes, so 9000
        // gives 2880 * 0.35 = 1008. Level 5 earns 1 a minute. A clock behind the stored date gives
        // 0.
        EXPECT_NEAR(UpgradeManager::GetOfflineEarningAmount(left + TimeSpan::FromMinutes(minutes)), amount,
                    0.01f)
            << minutes;
    }
}

// Each start is a new run whose clock begins on the same morning: a day ahead, back, and ahead again, with no
// real time away in between. Only a true day away, at the end, pays.
TEST_F(ScreensTest, AClockSetBackAndForwardAgainPaysNoOfflineIncome) {
    std::vector<float> wallets;
    for (const int minutes : {1440, 0, 1440, 0, 1440, 2880}) {
        Restart();
        Calendar::Advance(TimeSpan::FromMinutes(minutes));
        Launch(wallets.empty() ? std::optional(3) : std::nullopt);
        RunSeconds(3);
        wallets.push_back(Wallet());
    }
    // The last start is 2880 - 1440 = 1440 minutes past the latest time reached before, and 1440 *
    // 0.35 = 504.
    EXPECT_THAT(wallets, testing::ElementsAre(0, 0, 0, 0, 0, testing::FloatNear(504, 0.1f)));
}

TEST_F(ScreensTest, TheSettingsSwitchSoundAndVibrationWithoutLaunchingTheLevel) {
    Launch();
    Tap("SettingsButton");
    // Returns the name of the sprite a settings button currently shows, which is how on and off
    // are told apart.
    const auto face = [](const char* name) {
        const Ref<SceneObject> button = SceneObject::Find(std::string("Settings/Panel/") + name);
        return button->GetComponent<Image>()->GetSprite()->Name();
    };
    EXPECT_EQ(face("Sound"), "button_green");
    Tap("Sound");
    Tap("Vibration");
    // Off reads as off: grey, and struck through.
    for (const char* name : {"Sound", "Vibration"}) {
        EXPECT_EQ(face(name), "button_grey") << name;
        EXPECT_TRUE(SceneObject::Find(std::string("Settings/Panel/") + name + "/" + name + "Off")
                        ->GetComponent<Image>()
                        ->IsEnabled());
    }
    // In the lobby a tap on free space would start the level; with the panel open, this one must
    // not.
    Tap(Vector2(20, 500));
    Tap("Close");
    EXPECT_FALSE(AudioMrg::isSoundActive);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_EQ(GameState(), LOBBY);
    EXPECT_TRUE(CanTap("SurvivorUpgrade"));
}

TEST_F(ScreensTest, VibrationStartsOffWhenEitherSwitchIsAndTheBarTurnsItOn) {
    // Only one of the two vibration switches is turned off, and that has to be enough.
    HapticsSettings::SetHapticsEnabled(false);
    Launch();
    EXPECT_FALSE(Haptics::IsEnabled());
    // The button is out of reach until the bar is unfolded, and the wait after Unfold gives the
    // bar time to open.
    EXPECT_FALSE(CanTap("Haptics"));
    Tap("Unfold");
    RunSeconds(0.6f);
    Tap("Haptics");
    EXPECT_TRUE(Haptics::IsEnabled());

    The<SettingsBar>().Hide();
    RunFrames(5);
    // Hiding takes time: the bar stays active after five frames and is switched off only once it
    // has folded.
    EXPECT_TRUE(The<SettingsBar>().Owner().IsActive());
    RunSeconds(1.2f);
    EXPECT_FALSE(The<SettingsBar>().Owner().IsActive());
}

// A save that fails is said once each time the progress stops reaching the disk, by a notice that comes and
// goes by itself; what fails at a pause is said on the return, and the leaving popup tells the truth instead.
TEST_F(ScreensTest, ASaveThatFailsIsSaidOnceAndTheLeavingPopupSaysWhetherTheProgressIsSaved) {
    Launch();
    const Ref<UiView> notice = UiView::Find("Screens", "SaveFailedNotice");
    // Captures the notice by reference and asks it afresh on each call, so the same check serves
    // before, during and after a failure.
    const auto shown = [&] { return !notice->IsHidden(); };
    const auto exitText = [] {
        return The<ExitView>().Owner().FindChild("Panel/Text")->GetComponent<Text>()->GetText();
    };
    const std::filesystem::path save = The<SaveManager>().GetSaveSettings()->Path();
    ASSERT_FALSE(shown());
    {
        // Writing to this path fails for as long as the object lives; the end of the block lets
        // saves through again.
        const StoredFile::Refusal full(save);
        EXPECT_FALSE(The<SaveManager>().SaveAll());
        RunFrames(2);
        EXPECT_TRUE(shown());
        // It takes no touch: the lobby still launches under it.
        EXPECT_TRUE(CanTap("Guns"));
        RunSeconds(5);
        EXPECT_FALSE(shown());
        // The same run of failures goes on, so the notice does not come back.
        EXPECT_FALSE(The<SaveManager>().SaveAll());
        RunSeconds(1);
        EXPECT_FALSE(shown());
    }
    // A save that succeeds ends the run of failures, so the next failure is announced anew.
    EXPECT_TRUE(The<SaveManager>().SaveAll());
    {
        const StoredFile::Refusal full(save);
        World::Current().SetPaused(true);
        RunFrames(2);
        // The pause itself tries to save and fails, but the notice waits until the player is back.
        EXPECT_FALSE(shown());
        World::Current().SetPaused(false);
        RunFrames(2);
        EXPECT_TRUE(shown());
        // Lets the notice leave, so that its absence behind the popup can be checked later.
        RunSeconds(5);
    }
    EXPECT_TRUE(The<SaveManager>().SaveAll());
    {
        const StoredFile::Refusal full(UserFolderPath() / "_.data");
        PressBack();
        EXPECT_EQ(exitText(),
                  "Your progress could not be saved. Free some space on your phone, then come back.");
        Tap("Cancel");
        RunSeconds(1);
        // The popup has already told the player, so the notice must not repeat it.
        EXPECT_FALSE(shown());
    }
    // The refusal is over, and pressing back again gives a fresh answer instead of the earlier
    // failure.
    PressBack();
    EXPECT_EQ(exitText(), "Your progress is saved.");
    errors.Take();
}

}  // namespace
}  // namespace kavrel
