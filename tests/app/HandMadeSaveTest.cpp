#include <limits>

#include "framework/core/NarvLibSettings.h"
#include "kit/data/Data.h"
#include "platform/storage/SaveFile.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

using Lanthorn::Data;

/// What a hand-made save holds in every count of its main record, in the wallet and in an item's stack, and
/// what the kit's data file holds in its count of sessions.
struct Extreme {
    const char* name;
    int count;
    double money;
};

/// A count of the main record, and what it holds in the lobby once a save with the largest or the smallest
/// int has been read.
struct Count {
    const char* field;
    int fromLargest;
    int fromSmallest;
};

constexpr int kLimit = 1'000'000'000;
constexpr Count kCounts[] = {
    {"Level", kLimit, 0},
    {"LevelTryAmount", kLimit, 0},
    // The lobby begins a session.
    {"SessionAmount", kLimit + 1, 1},
    {"TotalGameTime", kLimit, 0},
    {"TotalLevelTime", kLimit, 0},
    // The upgrades stop at their tuned maximum.
    {"PassiveIncomeUpgradeLevel", 20, 0},
    {"CitizenNumberUpgradeLevel", 12, 0},
    {"WeaponUpgradeLevel", 10, 0},
    {"ShopOpenTime", kLimit, 0},
    {"GameWonSinceLastSkin", kLimit, 0},
    {"NextSkinToUnlock", kLimit, 0},
    {"WheelSpinAmount", kLimit, 0},
    // -1 is "not recorded yet", which the lobby records as the level.
    {"LevelIndexAtV1_9", kLimit, 0},
    {"GameSinceLastNotificationAsk", kLimit, 0},
    {"NotificationAskCount", kLimit, 0},
};

namespace fs = std::filesystem;

class HandMadeSave : public testing::TestWithParam<Extreme> {
protected:
    fs::path SavePath() const { return user.Path() / "SaveData"; }

    DriverOptions Options() const {
        DriverOptions options{.quality = "high"};
        options.game.dataFolder = user.Path();
        return options;
    }

    /// Lets the game write its files once, then puts the extreme numbers into them.
    void WriteExtremeFiles() {
        Driver driver(Options());
        driver.Run("lobby");
        const std::string key = NarvLibSettings::Load()->m_encryptionKey;
        Data::Set("session_index", GetParam().count);
        driver.Finish();

        SaveFile file(SavePath(), key);
        file.Load();
        Json entries = *file.Find("MainData");
        for (const Count& count : kCounts) entries[count.field] = GetParam().count;
        entries["Inventory"]["m_wallet"]["@items/Coin"] = GetParam().money;
        entries["Inventory"]["m_items"]["@items/guns/Riffle_0"] = GetParam().count;
        file.Set("MainData", std::move(entries));
        file.Write();
    }

    /// What the saved record holds in the lobby.
    void ExpectCountsInRange(Driver& driver) {
        const bool largest = GetParam().count > 0;
        for (const Count& count : kCounts) {
            EXPECT_EQ(driver.Run(fmt::format("get SaveManager.MainData.{}", count.field))->AsInteger(),
                      largest ? count.fromLargest : count.fromSmallest)
                << count.field;
        }
        // Of the first gun, which the lobby gives to a player who has none.
        EXPECT_EQ(driver.Run("get SaveManager.MainData.Inventory.m_items")
                      ->Find("@items/guns/Riffle_0")
                      ->AsInteger(),
                  largest ? kLimit : 1);
    }

    ErrorWatch errors;
    TemporaryFolder user;
};

TEST_P(HandMadeSave, IsReadWithinRangeAndALevelPlaysToItsEnd) {
    WriteExtremeFiles();
    const bool largest = GetParam().count > 0;

    Driver driver(Options());
    driver.Run("lobby");
    ExpectCountsInRange(driver);
    EXPECT_EQ(driver.Run("status")->Find("money")->AsDouble(), largest ? kLimit : 0);
    EXPECT_EQ(Data::Get("session_index", 0), largest ? kLimit + 1 : 1);

    driver.Run("autoplay aim");
    const Json ended = *driver.Run("status");
    EXPECT_THAT(ended.Find("state")->AsString(), testing::AnyOf("VICTORY", "GAMEOVER"));
    // The houses held the five that every level has, and one for each upgrade.
    EXPECT_EQ(driver.Run("get CrowdManager.TotalSurvivorInLevel")->AsInteger(), largest ? 17 : 5);

    // What the game writes back, it reads again without a complaint.
    driver.Run("lobby");
    driver.Run("restart");
    driver.Run("lobby");
    EXPECT_EQ(driver.Run("get SaveManager.MainData.CitizenNumberUpgradeLevel")->AsInteger(),
              largest ? 12 : 0);
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(, HandMadeSave,
                         testing::Values(Extreme{"Largest", std::numeric_limits<int>::max(), 1e300},
                                         Extreme{"Smallest", std::numeric_limits<int>::min(), -1e300}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A slot of the equipped skins, the default that a fresh game equips there, and a skin of its kind that a
/// fresh game does not own.
struct Slot {
    const char* name;
    const char* fresh;
    const char* notOwned;
};
constexpr Slot kSlots[] = {{"GUN", "@items/guns/Riffle_0", "@items/guns/Riffle_5"},
                           {"PAWN_SKIN", "@items/pawns/CS_0_0", "@items/pawns/CS_1_1"},
                           {"HELICO", "@items/helicopters/Helico_0_0", "@items/helicopters/Helico_1_1"},
                           {"RETICLE", "@items/reticles/R_0_0", "@items/reticles/R_1_1"}};
constexpr int kSlotCount = std::size(kSlots);

class HandMadeSkins : public testing::TestWithParam<int> {
protected:
    DriverOptions Options() const {
        DriverOptions options{.quality = "high"};
        options.game.dataFolder = user.Path();
        return options;
    }

    ErrorWatch errors;
    TemporaryFolder user;
};

// Shift 1 to 3 puts in each slot the skin of another kind; shift 0 one of its own kind that is not owned.
TEST_P(HandMadeSkins, AnEquippedSkinOfTheWrongKindOrNotOwnedGivesWayToTheSlotsDefault) {
    const int shift = GetParam();
    Json freshSkins;
    std::string key;
    {
        Driver fresh(Options());
        fresh.Run("lobby");
        freshSkins = *fresh.Run("get SaveManager.MainData.EquippedSkin.m_equippedSkins");
        key = NarvLibSettings::Load()->m_encryptionKey;
        fresh.Finish();
    }
    for (const Slot& slot : kSlots) ASSERT_EQ(*freshSkins.Find(slot.name), Json(slot.fresh)) << slot.name;

    SaveFile file(user.Path() / "SaveData", key);
    file.Load();
    Json entries = *file.Find("MainData");
    Json::Object equipped;
    for (int index = 0; index < kSlotCount; ++index) {
        const Slot& other = kSlots[(index + shift) % kSlotCount];
        equipped.emplace_back(kSlots[index].name, shift == 0 ? other.notOwned : other.fresh);
    }
    entries["EquippedSkin"]["m_equippedSkins"] = Json(std::move(equipped));
    // The skin that the lobby gives back after a bonus level, which must be a pawn skin.
    if (shift != 0) entries["LastEquippedSkin"] = kSlots[(shift + 1) % kSlotCount].fresh;
    file.Set("MainData", std::move(entries));
    file.Write();

    std::vector<std::string> warnings;
    const Log::Listener hear([&](Severity severity, std::string_view text) {
        if (severity == Severity::Warning && text.find("is dropped") != text.npos)
            warnings.emplace_back(text);
    });
    Driver driver(Options());
    driver.Run("lobby");
    EXPECT_EQ(warnings.size(), shift == 0 ? 4u : 5u) << testing::PrintToString(warnings);
    for (const Slot& slot : kSlots) {
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& warning) {
            return warning.find(slot.name) != warning.npos;
        })) << slot.name;
    }
    EXPECT_EQ(*driver.Run("get SaveManager.MainData.EquippedSkin.m_equippedSkins"), freshSkins);
    EXPECT_EQ(*driver.Run("get SaveManager.MainData.LastEquippedSkin"), Json());

    driver.Run("autoplay aim");
    EXPECT_THAT(driver.Run("status")->Find("state")->AsString(), testing::AnyOf("VICTORY", "GAMEOVER"));
    EXPECT_GT(driver.Run("get CrowdManager.TotalSurvivorInLevel")->AsInteger(), 0);
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(, HandMadeSkins, testing::Range(0, kSlotCount), [](const auto& info) {
    return info.param == 0 ? std::string("NotOwned") : fmt::format("WrongKindShiftedBy{}", info.param);
});

}  // namespace
}  // namespace kavrel
