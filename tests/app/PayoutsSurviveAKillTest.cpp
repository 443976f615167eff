#include <functional>

#include "framework/core/NGameplayCore.h"
#include "framework/economy/MoneyTexts.h"
#include "framework/levels/LevelManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Text.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using enum NEGameState;

constexpr float kStoredCoins = 1000;
constexpr float kLevelMoney = 149.6f;

/// Whatever pays out, stopped at any frame by a kill, a quit, or a pause that the phone follows with a kill.
class PayoutsSurviveAKillTest : public SdkTest {
protected:
    /// A new player in the lobby of the third level, kept from the offers.
    void Begin() {
        if (world) world->Quit();
        world.reset();
        std::filesystem::remove_all(UserFolderPath());
        Restart();
        Tune("PowerScenario", 0);
        Tune("EnablePowerGunReminder", false);
        Launch();
        ExchangeManager::SetHadNoAds(true);
    }

    /// One payout: how to reach the moment just before it, with the wallet and the level stored; what
    /// starts it; how long it shows; and what the player has earned by it.
    struct Payout {
        const char* name;
        std::function<void(PayoutsSurviveAKillTest&)> reach;
        std::function<void(PayoutsSurviveAKillTest&)> start;
        float seconds;
        std::function<void(PayoutsSurviveAKillTest&, bool surely)> check;
    };

    static Ref<GCurrency> Coin() { return Assets::Load<GCurrency>("items/Coin"); }
    static float Wallet() { return PlayerInventory().GetMoney(Coin()); }
    static int StoredLevel() { return MainSaveData().Level; }

    /// The lobby of the third level, with that wallet on disk and no income waiting.
    void StoreWallet(float coins) {
        Begin();
        PlayerInventory().SetMoney(Coin(), coins);
        MainSaveData().LastSessionDate = Calendar::Now();
        SingletonHelper::Get<SaveManager>()->SaveAll();
        m_level = StoredLevel();
    }
    void ReachVictory() {
        StoreWallet(kStoredCoins);
        Tap(kFreeSpace);
        RunSeconds(0.5f);
        ASSERT_EQ(GameState(), INGAME);
        SetState(VICTORY);
        The<LevelManager>().AddZombieMoney(kLevelMoney - The<LevelManager>().GetZombieMoney());
        RunSeconds(3.5f);
        ASSERT_TRUE(CanTap("Continue"));
    }
    /// Either the level and its coins, or neither; `surely` when the game stored them before it died.
    void ExpectWon(float coins, bool surely) {
        if (!surely && StoredLevel() == m_level) {
            EXPECT_EQ(Wallet(), kStoredCoins);
            return;
        }
        EXPECT_EQ(StoredLevel(), m_level + 1);
        EXPECT_FLOAT_EQ(Wallet(), kStoredCoins + coins);
    }
    void ExpectCoins(float coins, bool surely) {
        if (!surely && Wallet() == kStoredCoins) return;
        EXPECT_FLOAT_EQ(Wallet(), kStoredCoins + coins);
    }

    void BuyInPointsShop(std::string_view product) {
        ExchangeManager::instance->OpenExhcnageShop();
        RunFrames();
        Tap("Buy_" + std::string(product));
    }
    static ExchangeManager& Exchange() { return **ExchangeManager::instance; }
    /// What the exchange's result dialog says, while it is shown.
    static std::string ExchangeResult() {
        if (!*ConfirmView::isShowing) return {};
        return The<ConfirmView>().Owner().FindChild("Panel/Info")->GetComponent<Text>()->GetText();
    }

    /// The disk after each frame from the start of the payout to a second after its end, as kills leave it.
    std::map<Disk, int> KilledAtEachFrame(const Payout& payout) {
        payout.reach(*this);
        payout.start(*this);
        std::map<Disk, int> disks;
        for (int frame = 0; frame <= RoundToInt((payout.seconds + 1) / kFrame); ++frame) {
            disks.emplace(TakeDisk(), frame);
            RunFrames();
        }
        return disks;
    }
    /// The disk that a quit, or a pause and then a kill, leaves that many frames after the start.
    Disk StoppedAt(const Payout& payout, int frame, bool quit) {
        payout.reach(*this);
        payout.start(*this);
        RunFrames(frame);
        if (!quit) {
            world->SetPaused(true);
            return TakeDisk();
        }
        world->Quit();
        Disk disk = TakeDisk();
        world.reset();
        return disk;
    }

    static const std::vector<Payout>& Payouts();

    int m_level = 0;
    float m_income = 0;
};

const std::vector<PayoutsSurviveAKillTest::Payout>& PayoutsSurviveAKillTest::Payouts() {
    using Self = PayoutsSurviveAKillTest;
    static const std::vector<Self::Payout> payouts{
        {"the victory's Continue", &Self::ReachVictory, [](Self& self) { self.Tap("Continue"); }, 1.8f,
         [](Self& self, bool surely) { self.ExpectWon(kLevelMoney, surely); }},
        {"the victory's Multiply", &Self::ReachVictory, [](Self& self) { self.WatchVideo("Multiply"); }, 1.8f,
         [](Self& self, bool surely) { self.ExpectWon(3 * kLevelMoney, surely); }},
        {"the shop's video coins",
         [](Self& self) {
             self.StoreWallet(kStoredCoins);
             self.Tap("Guns");
             self.RunSeconds(1);
         },
         [](Self& self) { self.WatchVideo("FreeCoins"); }, 1.8f,
         [](Self& self, bool surely) { self.ExpectCoins(2000, surely); }},
        {"the offline income",
         [](Self& self) {
             self.StoreWallet(kStoredCoins);
             MainSaveData().LastSessionDate = Calendar::Now() - TimeSpan::FromDays(30);
             self.m_income = UpgradeManager::GetOfflineEarningAmount(Calendar::Now());
             SingletonHelper::Get<SaveManager>()->SaveAll();
         },
         // The income is decided at the start, which the restart's first second has passed.
         [](Self& self) { self.RestartOn(self.TakeDisk()); }, 1.8f,
         // A start that stored nothing earns the income again.
         [](Self& self, bool) { self.ExpectCoins(self.m_income, true); }},
        {"the points shop", [](Self& self) { self.StoreWallet(kStoredCoins); },
         [](Self& self) { self.BuyInPointsShop("skip"); }, 0.5f,
         [](Self& self, bool) {
             const auto [spent, owed] = self.SpentAndOwed();
             EXPECT_LE(Credited(), spent);
             EXPECT_GE(Credited() + owed, spent);
             // The next purchase brings in whatever was owed, and nothing twice.
             self.BuyInPointsShop("skip");
             self.RunFrames(6);
             EXPECT_EQ(self.SpentAndOwed(), std::pair(Credited(), 0));
         }},
    };
    return payouts;
}

TEST_F(PayoutsSurviveAKillTest, WhatWasEarnedIsInTheWalletOnceWhateverStopsTheGame) {
    for (const Payout& payout : Payouts()) {
        SCOPED_TRACE(payout.name);
        for (const auto& [disk, frame] : KilledAtEachFrame(payout)) {
            SCOPED_TRACE(testing::Message() << "killed " << frame << " frames in");
            RestartOn(disk);
            payout.check(*this, false);
        }
        for (const int frame : {1, 30, 60, RoundToInt(payout.seconds / kFrame)}) {
            for (const bool quit : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << (quit ? "quit " : "paused and killed ") << frame << " frames in");
                RestartOn(StoppedAt(payout, frame, quit));
                payout.check(*this, true);
            }
        }
    }
}

TEST_F(PayoutsSurviveAKillTest, AWonLevelIsStoredWithWhatContinuePaysAndAClaimAddsOnlyTheRest) {
    const auto pause = [this] { world->SetPaused(true), world->SetPaused(false); };
    const auto back = [this] {
        PressBack();
        Tap("Cancel");
    };
    for (const auto& [leaving, name] :
         {std::pair<std::function<void()>, const char*>{pause, "pause"}, {back, "back key"}}) {
        for (const auto& [claim, coins] : {std::pair{"", 1.0f}, {"Continue", 1.0f}, {"Multiply", 3.0f}}) {
            SCOPED_TRACE(testing::Message() << name << " then " << claim);
            ReachVictory();
            leaving();
            if (*claim) {
                Tap(claim);
                RunSeconds(Sdk().videoSeconds + 3);
                world->SetPaused(true);
            }
            RestartOn(TakeDisk());
            ExpectWon(coins * kLevelMoney, true);
        }
    }

    ReachVictory();
    world->Quit();
    RestartOn(TakeDisk());
    ExpectWon(kLevelMoney, true);
}

TEST_F(PayoutsSurviveAKillTest, TheCounterCountsUpToWhatTheWalletHeldFromTheTap) {
    ReachVictory();
    const Ref<CoinText> counter = CoinText::CurrentCoinText;
    ASSERT_TRUE(counter);
    const auto shown = [&] { return std::stoi(counter->Owner().GetComponent<Text>()->GetText()); };
    Tap("Continue");
    EXPECT_FLOAT_EQ(Wallet(), kStoredCoins + kLevelMoney);
    std::vector<int> counts;
    for (int frame = 0; frame < RoundToInt(2.5f / kFrame); ++frame) {
        if (counts.empty() || counts.back() != shown()) counts.push_back(shown());
        RunFrames();
    }
    // From the first coin at 0.8 s to the last, a step for each.
    EXPECT_EQ(counts.front(), 1000);
    EXPECT_EQ(counts.back(), 1149);
    EXPECT_GE(counts.size(), 15u);
    EXPECT_TRUE(std::ranges::is_sorted(counts));
}

// The disk is full as the order of the player's last points is credited. The order comes in once, with no
// further purchase: at the next start with room on the disk, or once the preferences are written again, in
// the same run or in a next one that started on a full disk.
TEST_F(PayoutsSurviveAKillTest, AnOrderWhoseCreditCannotBeStoredComesInOnceTheDiskHasRoom) {
    const std::filesystem::path preferences = UserFolderPath() / "preferences.json";
    const auto expectRefused = [this] {
        EXPECT_THAT(errors.Take(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                  testing::Each(testing::HasSubstr("preferences.json"))));
        EXPECT_EQ(ExchangeResult(), "兑换失败，请重试");
        EXPECT_EQ(Exchange().product_skip.chanceAmount(), 0);
        EXPECT_THAT(TakeCalls("updateOrderState"), testing::IsEmpty());
    };
    const auto pauseAndGoOn = [this] {
        world->SetPaused(true);
        world->SetPaused(false);
        RunFrames(6);
    };
    for (const char* room : {"at the next start", "in the same run", "in a next run that started full"}) {
        SCOPED_TRACE(room);
        Begin();
        const int price = Price(Exchange().product_skip.productId);
        Sdk().points = price;
        Disk killed;
        {
            const StoredFile::Refusal full(preferences);
            BuyInPointsShop("skip");
            RunFrames(6);
            killed = TakeDisk();
            expectRefused();
            EXPECT_EQ(SpentAndOwed(), std::pair(price, price));
            // While the disk is full, a pause asks for nothing.
            pauseAndGoOn();
            errors.Take();
            EXPECT_THAT(TakeCalls("getLostOrderData"), testing::IsEmpty());
        }
        if (room == std::string_view("at the next start")) {
            RestartOn(killed);
        } else if (room == std::string_view("in the same run")) {
            pauseAndGoOn();
        } else {
            world->Quit();
            world.reset();
            {
                const StoredFile::Refusal full(preferences);
                Restart();
                Launch();
                expectRefused();
            }
            pauseAndGoOn();
        }
        EXPECT_EQ(ExchangeResult(), "Level skip X1");
        EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
        EXPECT_EQ(SpentAndOwed(), std::pair(price, 0));

        RestartOn(TakeDisk());
        EXPECT_EQ(ExchangeResult(), "");
        EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
        EXPECT_THAT(TakeCalls("updateOrderState"), testing::IsEmpty());
    }
}

TEST_F(PayoutsSurviveAKillTest, AnOrderThatThePlatformCannotStoreSpendsNoPointsAndGivesNothing) {
    Begin();
    {
        const StoredFile::Refusal full(UserFolder::Path() / "desktop-sdk.json");
        BuyInPointsShop("skip");
        RunFrames(6);
        EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("desktop-sdk.json")));
        EXPECT_THAT(TakeCalls("getOrderData"), testing::IsEmpty());
    }
    // The picker is still open, and buys only what is bought now.
    Tap("Buy_gun_power");
    RunFrames(6);
    RestartOn(TakeDisk());
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 0);
    EXPECT_EQ(SpentAndOwed(), std::pair(Credited(), 0));
    EXPECT_EQ(Credited(), Price(Exchange().product_gunPower.productId));
}

// A kill just after the platform confirmed an order, but before the game heard so, leaves that order among
// those to confirm; a new account then gives ids from the start again.
TEST_F(PayoutsSurviveAKillTest, APurchaseIsCreditedWhatEverAnEarlierKillAndADamagedAccountLeft) {
    std::map<std::string, int> leftBehind;
    for (int frame = 0; frame <= 6; ++frame) {
        SCOPED_TRACE(testing::Message() << "killed " << frame << " frames after Buy");
        Begin();
        ExchangeManager::instance->OpenExhcnageShop();
        RunFrames();
        InputFeed::Press(LocateButton("Buy_gun_power"));
        RunFrames(2);
        InputFeed::Release();
        RunFrames(frame);
        RestartOn(TakeDisk());
        leftBehind[Preferences::GetString("ExchangeUnconfirmedOrders")] = frame;

        BuyInPointsShop("skip");
        RunFrames(6);
        EXPECT_EQ(SpentAndOwed(), std::pair(Credited(), 0));
        StoredFile::Replace(UserFolderPath() / "desktop-sdk.json", "{");
        Disk damaged = TakeDisk();
        RestartOn(damaged);
        errors.Take();

        const int before = ExchangeManager::instance->product_gunPower.chanceAmount();
        BuyInPointsShop("gun_power");
        RunFrames(6);
        EXPECT_EQ(ExchangeManager::instance->product_gunPower.chanceAmount(), before + 1);
    }
    EXPECT_GE(leftBehind.size(), 2u);
}

}  // namespace
}  // namespace kavrel
