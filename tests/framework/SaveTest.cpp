/*
 * Checks what the save file carries from one run to the next. A test ends the current run, often
 * puts a file of its own in place, launches again and looks at what the game now holds. Files and
 * settings are changed between Restart and Launch, because the ending run may still write its save
 * and the launch reads it. A file can be refused whole, while a bad date or item is dropped alone.
 */
#include "framework/core/NarvLibSettings.h"
#include "platform/storage/StoredFile.h"
#include "tests/framework/FrameworkTest.h"

namespace kavrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public FrameworkTest {
protected:
    std::filesystem::path SavePath() const { return UserFolderPath() / "SaveData"; }

    /// Ends this run, and seals these entries in place of its save.
    void RestartWith(std::string_view entries, std::optional<std::string> key = {}) {
        Restart();
        // Without a key the file is sealed with the game's own; another key gives a file that the
        // game cannot open.
        SaveFile file(SavePath(), key.value_or(NarvLibSettings::Load()->m_encryptionKey));
        // The parsed document is named in the loop's initializer so that it outlives the entries
        // taken from it.
        for (const Json parsed = Json::Parse(entries); const auto& [name, value] : parsed.AsObject())
            file.Set(name, value);
        file.Write();
    }

    void ExpectAFreshGameWithTheFileSetAside(std::string_view error, std::string_view aside) {
        // Read before the launch moves the file, so that the one set aside can be compared byte
        // for byte.
        const std::optional<std::string> bytes = StoredFile::Read(SavePath());
        Launch();
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(MainSaveData().Level, 0);
        EXPECT_EQ(StoredFile::Read(UserFolderPath() / aside), bytes);
    }
};

TEST_F(SaveTest, ProgressComesBackInTheNextRunButALevelsEndWritesNothing) {
    const std::optional<std::string> atStart = StoredFile::Read(SavePath());
    PlayerInventory().AddMoney(Coins(), 12.5f);
    PlayerInventory().AddItem(Gun(3), 2);
    Gun(3)->Use(1);
    // Loads the item on each call, so after Relaunch the comparison uses the new run's item and
    // not one held from the ended run.
    const auto pawn = [] { return Assets::Load<SkinItem>("items/pawns/CS_0_0"); };
    PlayerInventory().AddItem(pawn(), 2);
    MainSaveData().LastEquippedSkin = pawn();
    MainSaveData().GameStatusHistory = {1, 0, 255};
    SetState(NEGameState::VICTORY);
    // The victory has raised the level in memory only; the file is written later, inside Relaunch.
    EXPECT_EQ(StoredFile::Read(SavePath()), atStart);

    Relaunch();
    EXPECT_EQ(MainSaveData().Level, 1);
    EXPECT_EQ(Money(), 12.5f);
    EXPECT_EQ(PlayerInventory().GetItemQuantity(Gun(3)), 2);
    EXPECT_EQ(EquippedGun(), Gun(3));
    EXPECT_EQ(MainSaveData().LastEquippedSkin, pawn());
    EXPECT_THAT(MainSaveData().GameStatusHistory, ElementsAre(1, 0, 255));
    EXPECT_EQ(MainSaveData().LastSpinDate, DateTime());
    EXPECT_THAT(*StoredFile::Read(SavePath()), testing::Not(HasSubstr("Riffle")));
}

TEST_F(SaveTest, AFileThatCannotBeUsedGivesOneErrorAndIsNeverOverwritten) {
    RestartWith(R"({"Version": 1, "MainData": {"Level": 5}})", "another key");
    ExpectAFreshGameWithTheFileSetAside("another key", "SaveData.unusable");
    RestartWith(R"({"Version": 7, "MainData": {"Level": 5}})");
    // A refused file takes the next number in its name, so those set aside earlier stay as they
    // are.
    ExpectAFreshGameWithTheFileSetAside("Save file version not supported", "SaveData.unusable2");
    RestartWith(R"({"Version": 1, "MainData": {"Level": 5, "ShopOpenTime": "often"}})");
    ExpectAFreshGameWithTheFileSetAside("ShopOpenTime", "SaveData.unusable3");
    RestartWith(R"({"Version": 1, "MainData": {"Level": 5}})");
    // Set after the restart and before the launch: the file says 1, the game now wants 2, and the
    // upgrade between them fails.
    NarvLibSettings::Load()->m_saveVersion = 2;
    ExpectAFreshGameWithTheFileSetAside("Upgrading data format from 1 to 2 failed!", "SaveData.unusable4");
    Relaunch();
}

TEST_F(SaveTest, ADateThatCannotBeReadIsReadAsAbsentAndTheRestStands) {
    const DateTime good(2030, 1, 14, 9, 30);
    // The strings are raw JSON, so the quotes belong to the value, and the number goes in without
    // them.
    const std::vector<std::pair<const char*, std::string>> dates = {
        {"empty", R"("")"},
        {"garbage", R"("soon")"},
        {"the 30th of February", R"("2030-02-30T10:00:00.000")"},
        {"the year 10000", R"("10000-01-01T00:00:00.000")"},
        {"a number", "20300115"},
        {"a good one", ToJson(good).Dump()},
    };
    for (const char* field : {"LastSessionDate", "LastSpinDate"}) {
        for (const auto& [name, date] : dates) {
            SCOPED_TRACE(fmt::format("{} as {}", field, name));
            const bool isGood = date == ToJson(good).Dump();
            RestartWith(
                fmt::format(R"({{"Version": 1, "MainData": {{"Level": 5, "{}": {}}}}})", field, date));
            std::vector<std::string> warnings;
            const Log::Listener listener([&](Severity severity, std::string_view text) {
                if (severity == Severity::Warning) warnings.emplace_back(text);
            });
            // A missing session date becomes the time of the launch, so the present time is noted
            // first. A missing spin date stays at the default DateTime.
            const DateTime before = Calendar::Now();
            Launch();
            EXPECT_EQ(MainSaveData().Level, 5);
            const DateTime read = field == std::string_view("LastSpinDate") ? MainSaveData().LastSpinDate
                                                                            : MainSaveData().LastSessionDate;
            if (isGood) {
                EXPECT_EQ(read, good);
                EXPECT_THAT(warnings, testing::IsEmpty());
            } else {
                // As when the field is not there at all.
                EXPECT_EQ(read, field == std::string_view("LastSpinDate") ? DateTime() : before);
                EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(SavePath().string()),
                                                        HasSubstr(std::string("MainData.") + field))));
            }
            // A bad date costs its field and a warning, not the whole file, unlike the bad
            // ShopOpenTime in the test above.
            EXPECT_FALSE(std::filesystem::exists(UserFolderPath() / "SaveData.unusable"));
        }
    }
}

TEST_F(SaveTest, AnItemThatIsGoneIsDroppedAndTheRestStands) {
    // Three kinds of bad reference: an item that does not exist, a coin where a skin belongs, and
    // a path that climbs upward. The good gun beside them must remain, and the equipped gun falls
    // back to number 0.
    RestartWith(R"({"Version": 1, "MainData": {"Level": 5, "LastEquippedSkin": "@items/Coin",
        "Inventory": {"m_items": {"@items/Gone": 1, "@items/guns/Riffle_2": 1}, "m_wallet": {"@../Coin": 9}},
        "EquippedSkin": {"m_equippedSkins": {"GUN": "@items/Gone"}}}})");
    Launch();
    EXPECT_EQ(MainSaveData().Level, 5);
    EXPECT_TRUE(PlayerInventory().HasItem(Gun(2)));
    EXPECT_EQ(EquippedGun(), Gun(0));
}

TEST_F(SaveTest, WithSavingOffNoFileIsTouched) {
    Restart();
    // The run that just ended had saving on, so its file has to go before the launch with saving
    // off.
    std::filesystem::remove(SavePath());
    NarvLibSettings::Load()->m_canSaveData = false;
    Launch();
    world->Quit();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace kavrel
