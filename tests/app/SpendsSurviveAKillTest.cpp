#include "framework/core/NGameplayCore.h"
#include "framework/levels/LevelManager.h"
#include "framework/screens/TitleScreen.h"
#include "gameplay/guns/InputController.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/base/Text.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Text.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using enum NEGameState;

/// What the player holds, as far as anything that spends can change it.
struct Holdings {
    float coins = 0;
    int vouchers = 0;
    /// Kinds of item: a stack's count may stand for something else, such as videos watched.
    int items = 0;
    int level = 0;
    int upgrades = 0;
    bool power = false;
    /// The lobby holds a boss or bonus level.
    bool alternative = false;
};

/// The file that what a spend buys is written to.
enum class Store { Save, Preferences };

/// Where a button that costs coins shows its price, within the button.
constexpr const char* kShopPrice = "Content/Label";
constexpr const char* kUpgradePrice = "Cost/Price";

/// One way to spend: how to get ready for it, the tap that spends, how long what it shows goes on, and where
/// what it buys is stored.
struct Spend {
    const char* name;
    void (*prepare)(class SpendsSurviveAKill&);
    const char* button;
    float seconds;
    Store store = Store::Save;
    /// The text of the button that shows its price in coins; none for a spend of products.
    const char* price = nullptr;
    /// A tuned switch that the spend needs.
    const char* tune = nullptr;
    /// The saved level, from 1.
    int level = 3;
};

void PrintTo(const Spend& spend, std::ostream* out) { *out << spend.name; }

constexpr std::array kVoucherIds{"noAds", "gun_power", "skip", "common_skin", "epic_skin", "legend_skin"};

class SpendsSurviveAKill : public SdkTest, public testing::WithParamInterface<Spend> {
public:
    void OpenShop(std::string_view tab) {
        Tap("Guns");
        RunSeconds(1);
        if (!tab.empty()) {
            Tap(tab);
            RunSeconds(1);
        }
    }
    void OpenWheel() {
        Tap("WheelButton");
        RunSeconds(0.6f);
    }
    void ToDefeat() {
        The<TitleScreen>().OnInput(true);
        RunSeconds(0.6f);
        SetState(GAMEOVER);
        RunSeconds(2.5f);
    }
    /// Loses the level, after declining its boss or bonus level, then that level, loaded in its place.
    void ToAlternativeDefeat() {
        The<TitleScreen>().OnInput(true);
        RunSeconds(0.6f);
        TapAndWait("NoThanks", 0.6f);
        SetState(GAMEOVER);
        RunSeconds(2.5f);
        SingletonHelper::Get<LevelManager>()->ShouldLoadAlternativeLevel = true;
        RunSeconds(1.5f);
        TapAndWait("Retry", 1.5f);
        ToDefeat();
    }
    /// Loses a level with the laser, in the offer's scenario that lets a skip retry with it.
    void ToDefeatWithThePower() {
        Tune("LaserScenario", 2);
        The<InputController>().BulletType = BulletType::LASER;
        ToDefeat();
    }
    static void GiveVoucher(std::string_view id) { ExchangeManager::SetProductAmount(std::string(id), 1); }
    void TapAndWait(std::string_view button, float seconds) {
        Tap(button);
        RunSeconds(seconds);
    }
    void Wait(float seconds) { RunSeconds(seconds); }
    using SdkTest::WatchVideo;

protected:
    SpendsSurviveAKill() {
        ExchangeManager::SetHadNoAds(true);
        if (GetParam().tune) Tune(GetParam().tune, true);
        Launch(GetParam().level);
        PlayerInventory().SetMoney(Coin(), 100000);
        GetParam().prepare(*this);
        // What the disk holds before the tap is what each outcome is measured from.
        The<SaveManager>().SaveAll();
        before = TakeDisk();
        price = ShownPrice();
        InputFeed::Press(LocateButton(GetParam().button));
        RunFrames(2);
        InputFeed::Release();
    }

    static Ref<GCurrency> Coin() { return Assets::Load<GCurrency>("items/Coin"); }
    /// The coins that the spend's button asks, as it shows them.
    static float ShownPrice() {
        if (!GetParam().price) return 0;
        for (const Ref<Control> control : Ui::ReachableControls()) {
            if (control->Name() != GetParam().button) continue;
            const Ref<SceneObject> shown = control->Owner().FindChild(GetParam().price);
            return ParseNumber<float>(shown->GetComponent<Text>()->GetText()).value();
        }
        throw std::out_of_range("the button is out of reach");
    }
    /// The store that the spend's purchase is written to.
    static std::filesystem::path StorePath() {
        if (GetParam().store == Store::Preferences) return UserFolder::Path() / "preferences.json";
        return The<SaveManager>().GetSaveSettings()->Path();
    }
    static Holdings Held() {
        Holdings held{PlayerInventory().GetMoney(Coin())};
        for (const char* id : kVoucherIds) held.vouchers += ExchangeManager::GetProductAmount(id);
        held.items = static_cast<int>(ToJson(MainSaveData().Inventory).At("m_items").AsObject().size());
        const SaveDataMainV1& save = MainSaveData();
        held.level = save.Level;
        held.upgrades =
            save.PassiveIncomeUpgradeLevel + save.CitizenNumberUpgradeLevel + save.WeaponUpgradeLevel;
        held.power = The<InputController>().BulletType != BulletType::RAYCAST;
        const Ref<GameLevel> level = SingletonHelper::Get<LevelManager>()->CurrentLevel;
        held.alternative = level && (level->LevelTag() == "boss" || level->LevelTag() == "bonus");

        return held;
    }
    /// As `RestartOn`, with the spend's switch tuned before the launch.
    void RelaunchOn(const Disk& disk) {
        world.reset();
        std::filesystem::remove_all(UserFolderPath());
        for (const auto& [name, bytes] : disk) StoredFile::Replace(UserFolderPath() / name, bytes);
        Restart();
        if (GetParam().tune) Tune(GetParam().tune, true);
        Launch(std::nullopt);
    }
    /// The player's holdings in a game started afresh on that disk.
    Holdings HeldOn(const Disk& disk) {
        if (world) world->Quit();
        RelaunchOn(disk);
        return Held();
    }
    /// How many times the price was paid and how many times what it buys was given, from `from` to `to`.
    /// Coins are counted in prices shown on the button: a sum that is not a whole number of them is a fault.
    std::pair<int, int> PaidAndGiven(const Holdings& from, const Holdings& to) const {
        const float coins = from.coins - to.coins;
        const int prices = price > 0 ? RoundToInt(coins / price) : 0;
        EXPECT_TRUE(coins >= 0 && coins == static_cast<float>(prices) * price)
            << coins << " coins were paid at a price of " << price;
        const int paid = prices + (from.vouchers - to.vouchers);
        const int given = (to.items - from.items) + (to.level - from.level) + (to.upgrades - from.upgrades) +
                          (to.power && !from.power) + (to.alternative && !from.alternative);
        return {paid, given};
    }

    Disk before;
    /// In coins, as the button showed it before the tap.
    float price = 0;
};

TEST_P(SpendsSurviveAKill, WhatIsPaidForIsGivenOnceWhereverTheGameStops) {
    const int frames = RoundToInt((GetParam().seconds + 1) / kFrame);
    std::map<Disk, int> kills;
    for (int frame = 0; frame <= frames; ++frame) {
        kills.emplace(TakeDisk(), frame);
        RunFrames();
    }
    // A pause at the end leaves everything on disk: the spend and what it bought, both once.
    World::Current().SetPaused(true);
    const Disk done = TakeDisk();
    const Holdings start = HeldOn(before);
    EXPECT_EQ(PaidAndGiven(start, HeldOn(done)), std::pair(1, 1));

    for (const auto& [disk, frame] : kills) {
        SCOPED_TRACE(testing::Message() << "killed " << frame << " frames after the tap");
        const auto [paid, given] = PaidAndGiven(start, HeldOn(disk));
        EXPECT_LE(paid, 1);
        EXPECT_LE(given, 1);
        EXPECT_GE(given, paid);
    }
}

TEST_P(SpendsSurviveAKill, AQuitOrAPauseAndAKillGiveWhatWasPaidFor) {
    for (const float seconds : {0.1f, 1.0f, GetParam().seconds}) {
        for (const bool quits : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (quits ? "quit " : "paused and killed ") << seconds << " s after");
            RelaunchOn(before);
            GetParam().prepare(*this);
            The<SaveManager>().SaveAll();
            const Disk ready = TakeDisk();
            Tap(GetParam().button);
            RunSeconds(seconds);
            if (quits) {
                world->Quit();
            } else {
                World::Current().SetPaused(true);
            }
            const Disk left = TakeDisk();
            world.reset();
            const Holdings start = HeldOn(ready);
            const auto [paid, given] = PaidAndGiven(start, HeldOn(left));
            EXPECT_LE(paid, 1);
            EXPECT_LE(given, 1);
            EXPECT_GE(given, paid);
        }
    }
}

/// The spends of exchange products, whose purchase and spend are stored in two writes.
class SpendsSurviveAFullDisk : public SpendsSurviveAKill {};

// A store is full from the tap to the end of what the spend shows, and then has room again. Where it is the
// purchase's own, the purchase and its spend stand or fall together, on screen as on disk; where it holds
// only the spend, the purchase may stand without it, once.
TEST_P(SpendsSurviveAFullDisk, APurchaseAndItsSpendStandOrFallTogether) {
    std::vector<std::filesystem::path> stores = {StorePath()};
    if (GetParam().store == Store::Save) stores.push_back(UserFolderPath() / "preferences.json");
    for (const std::filesystem::path& refused : stores) {
        SCOPED_TRACE(refused.filename().string() + " refuses");
        RelaunchOn(before);
        GetParam().prepare(*this);
        The<SaveManager>().SaveAll();
        const Disk ready = TakeDisk();
        const Holdings shownBefore = Held();
        Disk killed;
        {
            const StoredFile::Refusal full(refused);
            Tap(GetParam().button);
            RunSeconds(GetParam().seconds);
            // On screen the spend stands. What some spends kept in the preferences buy, another try or a
            // power, is there before them too, so only what the others buy is sure to be seen coming.
            const auto [paidOnScreen, givenOnScreen] = PaidAndGiven(shownBefore, Held());
            EXPECT_EQ(paidOnScreen, 1);
            if (GetParam().store == Store::Save) {
                EXPECT_EQ(givenOnScreen, 1);
            }
            killed = TakeDisk();
            EXPECT_THAT(errors.Take(), testing::Each(testing::HasSubstr(refused.string())));
        }
        // A later write that works stores what the memory holds.
        World::Current().SetPaused(true);
        const Disk paused = TakeDisk();

        const Holdings start = HeldOn(ready);
        const auto [paidWhenKilled, givenWhenKilled] = PaidAndGiven(start, HeldOn(killed));
        EXPECT_EQ(paidWhenKilled, 0);
        EXPECT_LE(givenWhenKilled, refused == StorePath() ? 0 : 1);
        EXPECT_EQ(PaidAndGiven(start, HeldOn(paused)), std::pair(1, 1));
    }
}

class KeptBullet : public SdkTest {
protected:
    static InputController& Weapon() { return The<InputController>(); }
};

TEST_F(KeptBullet, APaidPrizeWaitsForItsLevelAndABadOneIsDropped) {
    Launch();
    ExchangeManager::SetProductAmount("gun_power", 1);
    Tap("WheelButton");
    RunSeconds(0.6f);
    Tap("EnergySpin");
    RunSeconds(7);
    const BulletType prize = Weapon().BulletType;
    ASSERT_NE(prize, BulletType::RAYCAST);

    RestartOn(TakeDisk());
    EXPECT_EQ(Weapon().BulletType, prize);
    The<TitleScreen>().OnInput(true);
    RunSeconds(1);
    ASSERT_EQ(GameState(), NEGameState::INGAME);
    RestartOn(TakeDisk());
    EXPECT_EQ(Weapon().BulletType, BulletType::RAYCAST);

    const std::string bad = R"({"NextLevelBullet": {"int": 9}})";
    RestartOn({{"preferences.json", bad}});
    EXPECT_EQ(Weapon().BulletType, BulletType::RAYCAST);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("preferences.json: NextLevelBullet")));
}

// A spin cut short gives back what it cost, and a mark made by hand gives nothing else.
TEST_F(KeptBullet, OnlyWhatASpinCostsIsGivenBackForOneCutShort) {
    const std::vector<std::pair<const char*, int>> marks = {
        {R"(["gun_power",1])", 1}, {R"(["HadNoAds",1])", 0},    {R"(["gun_power",1e300])", 0},
        {R"(["gun_power",2])", 0}, {R"(["gun_power",0.5])", 0}, {R"(["skip",1])", 0},
        {R"(["gun_power"])", 0},   {R"("gun_power")", 0},
    };
    for (const auto& [mark, refund] : marks) {
        SCOPED_TRACE(mark);
        const Json preferences = Json::Object{{"WheelPaidSpin", Json::Object{{"string", mark}}}};
        for (int run = 0; run < 2; ++run) {
            RestartOn(run == 0 ? Disk{{"preferences.json", preferences.Dump()}} : TakeDisk());
            EXPECT_EQ(ExchangeManager::GetProductAmount("gun_power"), refund);
            EXPECT_EQ(ExchangeManager::GetProductAmount("skip"), 0);
            EXPECT_FALSE(ExchangeManager::HadNoAds());
            EXPECT_FALSE(Preferences::Has("WheelPaidSpin"));
        }
        if (refund) {
            EXPECT_THAT(errors.Take(), testing::IsEmpty());
        } else {
            EXPECT_THAT(errors.Take(),
                        testing::ElementsAre(testing::HasSubstr("preferences.json: WheelPaidSpin")));
        }
    }
}

// What a spin costs is the wheel's own to know, so a spin cut short is given back wherever the wheel wakes.
using LoneWheel = WorldTest;

TEST_F(LoneWheel, GivesBackASpinCutShortWithNoExchangeAwake) {
    const Json mark = Json::Object{{"WheelPaidSpin", Json::Object{{"string", R"(["gun_power",1])"}}}};
    StoredFile::Replace(UserFolderPath() / "preferences.json", mark.Dump());
    Restart();
    Spawn(R"({"template": "templates/wheel/Wheel"})");
    ASSERT_FALSE(ExchangeManager::instance);
    Restart();
    EXPECT_EQ(ExchangeManager::GetProductAmount("gun_power"), 1);
    EXPECT_FALSE(Preferences::Has("WheelPaidSpin"));
}

/// After the first, each shop is reached by its tab.
template <const char* kTab, bool kVoucher>
void ShopPage(SpendsSurviveAKill& test) {
    if (kVoucher) SpendsSurviveAKill::GiveVoucher("common_skin");
    test.OpenShop(kTab);
}

constexpr char kGuns[] = "";
constexpr char kColors[] = "ColorsTab";
constexpr char kHelicopters[] = "HelicoptersTab";
constexpr char kReticles[] = "ReticlesTab";

const std::vector<Spend> kSpends = {
    Spend{"GunsWithCoins", ShopPage<kGuns, false>, "Buy", 2.5f, Store::Save, kShopPrice},
    Spend{"GunsWithAVoucher", ShopPage<kGuns, true>, "Voucher", 2.5f},
    Spend{"ColorsWithCoins", ShopPage<kColors, false>, "Buy", 2.5f, Store::Save, kShopPrice},
    Spend{"ColorsWithAVoucher", ShopPage<kColors, true>, "Voucher", 2.5f},
    Spend{"HelicoptersWithCoins", ShopPage<kHelicopters, false>, "Buy", 2.5f, Store::Save, kShopPrice},
    Spend{"HelicoptersWithAVoucher", ShopPage<kHelicopters, true>, "Voucher", 2.5f},
    Spend{"ReticlesWithCoins", ShopPage<kReticles, false>, "Buy", 2.5f, Store::Save, kShopPrice},
    Spend{"ReticlesWithAVoucher", ShopPage<kReticles, true>, "Voucher", 2.5f},
    // A voucher's unlock that waits for one paid with coins to land.
    Spend{"GunsWithCoinsThenAVoucher",
          [](SpendsSurviveAKill& test) {
              ShopPage<kGuns, true>(test);
              test.TapAndWait("Buy", 0.2f);
          },
          "Voucher", 4.5f},
    Spend{"SurvivorUpgrade", [](SpendsSurviveAKill&) {}, "SurvivorUpgrade", 0.5f, Store::Save, kUpgradePrice},
    Spend{"WeaponUpgrade", [](SpendsSurviveAKill&) {}, "WeaponUpgrade", 0.5f, Store::Save, kUpgradePrice,
          "DisplayWeaponUpgrade"},
    Spend{"IncomeUpgrade", [](SpendsSurviveAKill&) {}, "IncomeUpgrade", 0.5f, Store::Save, kUpgradePrice},
    Spend{"Skip",
          [](SpendsSurviveAKill& test) {
              SpendsSurviveAKill::GiveVoucher("skip");
              test.ToDefeat();
          },
          "SkipForPoints", 4},
    // On a boss level, the skip buys another try at it instead.
    Spend{"SkipOnABossLevel",
          [](SpendsSurviveAKill& test) {
              SpendsSurviveAKill::GiveVoucher("skip");
              test.ToAlternativeDefeat();
          },
          "SkipForPoints", 4, Store::Preferences, nullptr, nullptr, 9},
    // With a power that lasts until a defeat, it buys a try with the power.
    Spend{"SkipKeepingThePower",
          [](SpendsSurviveAKill& test) {
              SpendsSurviveAKill::GiveVoucher("skip");
              test.ToDefeatWithThePower();
          },
          "SkipForPoints", 4, Store::Preferences},
    Spend{"WheelSpin",
          [](SpendsSurviveAKill& test) {
              SpendsSurviveAKill::GiveVoucher("gun_power");
              test.OpenWheel();
          },
          "EnergySpin", 7, Store::Preferences},
    // After a spin for a video, whose prize is not kept.
    Spend{"WheelRespin",
          [](SpendsSurviveAKill& test) {
              SpendsSurviveAKill::GiveVoucher("gun_power");
              test.OpenWheel();
              test.WatchVideo("Spin");
              test.Wait(6);
          },
          "EnergyRespin", 7, Store::Preferences}};

std::vector<Spend> ProductSpends() {
    std::vector<Spend> products;
    std::ranges::copy_if(kSpends, std::back_inserter(products),
                         [](const Spend& spend) { return !spend.price; });
    return products;
}

std::string NameOf(const testing::TestParamInfo<Spend>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Everywhere, SpendsSurviveAKill, testing::ValuesIn(kSpends), NameOf);
// A coin spend and what it buys are one record: with its store full, nothing of it is written at all.
INSTANTIATE_TEST_SUITE_P(Everywhere, SpendsSurviveAFullDisk, testing::ValuesIn(ProductSpends()), NameOf);

}  // namespace
}  // namespace kavrel
