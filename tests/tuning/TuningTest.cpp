/*
 * Tests the table of tunable values together with the layers that change it: remote variables, the
 * panel in the game and the session file in the user folder. A start helper restarts the world,
 * puts its source in place and then runs the setup, which applies that source to the table. Tests
 * read the result from the table or through snapshots, which can edit and revert a value. Errors
 * that a test expects must be taken from the log watcher, or they fail it at the end.
 */
#include <fstream>

#include "kit/core/Boot.h"
#include "platform/input/Input.h"
#include "platform/storage/StoredFile.h"
#include "tests/support/Damage.h"
#include "tests/support/WorldTest.h"
#include "tuning/Dosage.h"
#include "tuning/panel/DosageUAField.h"
#include "tuning/panel/DosageUAPanel.h"
#include "tuning/remote/DosagePalisadeBridge.h"
#include "tuning/remote/DosagePalisadeParser.h"
#include "tuning/session/DosageBinaryFormatter.h"
#include "tuning/session/DosageUASetup.h"
#include "tuning/values/ObjectStorage.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

using Table = Lanthorn::Dosage;
using testing::ElementsAre;
using testing::HasSubstr;

class TuningTest : public WorldTest {
protected:
    // The variables have to be there before the setup runs. The restart keeps the user folder, so
    // edits saved earlier in the same test still take part.
    void StartWithRemote(const char* variables) {
        Restart();
        World::Provide(std::make_unique<DVR>(Json::Parse(variables).AsObject()));
        DosageUASetup::setup();
    }
    void StartWithFile(const std::string& bytes) {
        Restart();
        // Written after the restart, so that nothing the old world does on quitting can touch the
        // file. The stream is a temporary that closes at the end of this statement, so the setup
        // reads all the bytes.
        std::ofstream(UserFolderPath() / "dosage_ua_setup.bin", std::ios::binary) << bytes;
        DosageUASetup::setup();
    }
    // Press and release are both fed before the next frame runs, which makes this the shortest
    // possible tap.
    void Tap(Vector2 point) {
        InputFeed::Press(point);
        InputFeed::Release();
        RunFrames(5);
    }
    // The field is found by the text it shows. It must be on screen, since `value` throws
    // otherwise, and the tap has to come first to give it the typing.
    void TypeInto(std::string_view field, std::string_view text) {
        Tap(Gui::Locate(field).value());
        InputFeed::Type(text);
        RunFrames(5);
    }
};

TEST_F(TuningTest, ValuesAreReadByTheirForm) {
    const std::vector<std::string> names = DosedValueCollection::Names();
    EXPECT_EQ(names.size(), 165u);
    EXPECT_EQ(names.back(), "LegendaryShootFrequency");
    // An array's index is cut to a whole number and wraps round at both ends. With five entries,
    // 7.9 becomes 7 and reads entry 2, -6 reads the last entry just as -1 does, and -0.5 becomes
    // 0. NaN reads the first entry.
    for (const auto& [index, value] :
         {std::pair(5.0f, 4), {7.9f, 10}, {-1, 20}, {-5, 4}, {-6, 20}, {-0.5f, 4}, {NAN, 4}}) {
        EXPECT_EQ(Table::SkinUnlockGameNeeded.GetValue(index), value) << index;
    }
    // A function keeps its end values outside its ticks and is interpolated between them. Here NaN
    // gives the last value, unlike in an array.
    for (const auto& [index, value] :
         {std::pair(-2.0f, 0.0f), {6.5f, 0.125f}, {30, 0.325f}, {80, 0.4f}, {NAN, 0.4f}}) {
        EXPECT_FLOAT_EQ(Table::MiniBossSpawnChance.GetValue(index), value) << index;
    }
    // Interpolation gives 12 + 10 * 49.9 / 50 = 21.98, and a whole-number value drops the
    // fraction.
    EXPECT_EQ(Table::MiniBossLife.GetValue(49.9f), 21);
    EXPECT_EQ(Table::MiniBossLife.ToString(), "Function (0: 12, 50: 22)");
    // Ticks may be given out of order. Without interpolation the value of the last tick reached
    // holds, so 4 still gives the 1 of tick 0.
    EXPECT_EQ(DosedValue<int>({{5, 2}, {0, 1}}, false).GetValue(4), 1);
}

TEST_F(TuningTest, SubscribersHearChangesButAReplacedValueIsCutOff) {
    std::vector<float> heard;
    const auto hear = [&](float value) { heard.push_back(value); };
    // This subscriber accepts the starting 0.5 but throws at 2. It comes first, to show that its
    // fault is logged and doesn't keep the change from those after it.
    Table::TurnSpeed.AddSync([](float value) {
        if (value > 1) throw std::runtime_error("fault");
    });
    Table::TurnSpeed.AddSync(hear);
    Table::TurnSpeed.AddSync(hear);
    DosedValueWrapper& wrapper = DosedValueCollection::GetValue("TurnSpeed");
    wrapper.SetDosedValueType(DosedValueType::Single);
    wrapper.SetArray({{0, 2.0f}});
    // A whole 3 isn't a float, so it is refused before any subscriber hears of it.
    EXPECT_THROW(wrapper.SetArray({{0, 3}}), DataError);
    // Subscribing reports the current value at once, here 0.5. The same function was added twice
    // but is called once for each value.
    EXPECT_THAT(heard, ElementsAre(0.5f, 2));
    EXPECT_EQ(errors.Take().size(), 1u);

    // After the replacement the collection still holds the former value, so an edit made by name
    // no longer reaches the table.
    Table::CommonShootFrequency.Replace(0.3f);
    DosedValueCollection::GetValue("CommonShootFrequency").SetArray({{0, 0.7f}});
    EXPECT_EQ(Table::CommonShootFrequency.GetValue(), 0.3f);
}

TEST_F(TuningTest, TheGrammarReadsEveryForm) {
    const auto read = [&](const char* text) -> std::string {
        const DosagePalisadeValue value(text);
        // A failed parse leaves no entries and must log exactly one error. Any other number gives
        // a text that no case expects, so a failure without a report is caught too.
        if (value.data.empty()) return errors.Take().size() == 1 ? "error" : "silent failure";
        std::string result(EnumName(value.valueType));
        for (const Entry& entry : value.data)
            result += fmt::format(" {}:{}", entry.tick, TypeHelper::ToCode(entry.value));
        return result;
    };
    // Text without a leading $ is a plain string. One $ starts a typed value or an array, and two
    // start a function. An array whose first item is typed must therefore escape that item's $, as
    // in the case with 1.5, where the 2 also becomes a float to match. Function items without
    // ticks are numbered from 0. A comma between whole numbers merely groups digits, so 1,2 is 12,
    // while 1.0,2.0 is a vector.
    const std::pair<const char*, const char*> cases[] = {{"hello", "Single 0:\"hello\""},
                                                         {"$3", "Single 0:3"},
                                                         {"$3.0", "Single 0:3f"},
                                                         {"$1,2", "Single 0:12f"},
                                                         {"$TRUE", "Single 0:true"},
                                                         {"$1.0,2.0", "Single 0:new Vector2 (1f, 2f)"},
                                                         {"$#f00", "Single 0:new Color (1f, 0f, 0f, 1f)"},
                                                         {"$2->3", "Single 0:new Ranged<int> (2, 3)"},
                                                         {"$a|b", "Array 0:\"a\" 1:\"b\""},
                                                         {R"($\$1.5|$2)", "Array 0:1.5f 1:2f"},
                                                         {"$$1|$2", "Function 0:1 1:2"},
                                                         {"$$50:$12|$-1.5:$22", "Function 50:12 -1.5:22"},
                                                         {"$", "error"},
                                                         {"$$1||$2", "error"},
                                                         {"$1->2.0", "error"},
                                                         {"$1->2->3", "error"},
                                                         {"$$1-:$2|$3", "error"},
                                                         {"$nan", "error"},
                                                         // The first item is the text "1".
                                                         {"$1|$2", "error"},
                                                         {R"($\$1.5|$2|abc)", "error"},
                                                         {"$$0:$1.5|$1:$true", "error"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(read(text), expected) << text;
}

TEST_F(TuningTest, RemoteVariablesOverrideOrAreRefused) {
    // Names match in any case, and an entry in DOSAGE_SETUP beats a variable of its own. A setup
    // that is malformed or names something twice is dropped whole, even its good entries, and the
    // separate variables then count: 6 rather than 7. A number that overflows costs all the
    // variables, which leaves the default of 5.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"basesurvivornumber": 9})", 9, nullptr},
        {R"({"basesurvivornumber": 9, "DOSAGE_SETUP": "a\\;b=$1;BaseSurvivorNumber=$7;"})", 7, nullptr},
        {R"({"DOSAGE_SETUP": "NULL", "BASESURVIVORNUMBER": 8, "BaseSurvivorNumber": 9})", 8, nullptr},
        {R"({"BaseSurvivorNumber": 7.0})", 5, "Trying to stuff"},
        {R"({"DOSAGE_SETUP": "BaseSurvivorNumber=$7;B"})", 5, "incorrect format"},
        {R"({"DOSAGE_SETUP": "A=1=2", "BaseSurvivorNumber": 6})", 6, "incorrect format"},
        {R"({"BaseSurvivorNumber": 6, "DOSAGE_SETUP": "A=1;A=2"})", 6, "twice"},
        {R"({"DOSAGE_SETUP": "A=1;BaseSurvivorNumber=$7;A=2", "BaseSurvivorNumber": 6})", 6, "twice"},
        {R"({"TurnSpeed": 9999999999, "BaseSurvivorNumber": 6})", 5, "overflows"},
        {R"({"BaseSurvivorNumber": [6]})", 5, "could not be parsed"}};
    for (const auto& [variables, expected, error] : cases) {
        StartWithRemote(variables);
        EXPECT_EQ(Table::BaseSurvivorNumber.GetValue(), expected) << variables;
        // No error may be logged in these cases. One that was would stay with the watcher and fail
        // the test at its end.
        if (!error) continue;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(error))) << variables;
    }
}

TEST_F(TuningTest, AValueOfTheSetupThatCannotBeReadCostsOnlyItself) {
    // The backslashes are halved twice: JSON turns four into two and the setup's own escaping
    // turns two into one. The value grammar therefore sees $\$1|abc, a number followed by text,
    // which is the form that the error quotes.
    StartWithRemote(
        R"({"DOSAGE_SETUP": "MiniBossLife=$$0:$3|$9:$4;NotificationWeights=$\\\\$1|abc;TurnSpeed=$2.5",
                        "NotificationSendHour": 7, "CitizenUpgradeMaxLevel": 5, "BaseSurvivorNumber": "$6"})");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(R"(Cannot parse Brindle value "$\$1|abc")")));
    EXPECT_EQ(Table::MiniBossLife.ToString(), "Function (0: 3, 9: 4)");
    EXPECT_EQ(Table::TurnSpeed.GetValue(), 2.5f);
    // The refused value keeps its default, while its neighbours in the setup and the separate
    // variables are applied.
    EXPECT_EQ(Table::NotificationWeights.GetValues(), (std::vector{1, 1, 3, 3, 5, 10, 20, 1, 1}));
    EXPECT_EQ(Table::NotificationSendHour.GetValue(), 7);
    EXPECT_EQ(Table::CitizenUpgradeMaxLevel.GetValue(), 5);
    EXPECT_EQ(Table::BaseSurvivorNumber.GetValue(), 6);
}

TEST_F(TuningTest, ASnapshotIsDirtyOnlyWhileItDiffers) {
    DosedValueSnapshot& life = DosageUASetup::setup().GetSnapshot("MiniBossLife");
    // Interpolation is switched off and on again, and the value is changed and then set back to
    // 22. The snapshot ends up clean, so being dirty means differing from the starting state, not
    // having been edited.
    life.SetInterpolate(false);
    life.SetValue(1, 30);
    life.SetInterpolate(true);
    EXPECT_TRUE(life.IsDirty());
    life.SetValue(1, 22);
    EXPECT_FALSE(life.IsDirty());

    life.SetTick(1, 0);
    // Both ticks are 0 now. Position 1 lies between two entries and gets their mean, 17. Position
    // 0 goes before the first, one tick earlier with the same 12. Position 9 is past the end, so
    // the entry is appended one tick after the last with its 22.
    for (const int position : {1, 0, 9}) life.AddValue(position);
    EXPECT_EQ(life.Serialize().array, (Entries{{-1, 12}, {0, 12}, {0, 17}, {0, 22}, {1, 22}}));
    EXPECT_EQ(Table::MiniBossLife.GetValues().size(), 2u);
    life.Revert();
    // The two original points are back: 25 is halfway between 0 and 50, and 17 halfway between 12
    // and 22.
    EXPECT_EQ(Table::MiniBossLife.GetValue(25), 17);
    EXPECT_EQ(life.ToCodeLine(), "DosedValue<int> MiniBossLife = new DosedValue<int> (new TickedValue<int> "
                                 "[] { new TickedValue<int> (0f, 12), "
                                 "new TickedValue<int> (50f, 22) }, true);");
}

TEST_F(TuningTest, AnEditInThePanelOutlastsTheProcessAndWinsOverRemoteValues) {
    Quillwork::BootManager::PerformBootSetups();
    EXPECT_FALSE(DosageUAPanel::GetInstance()->IsEnabled());
    DosageUAPanel::GetInstance()->SetEnabled(true);
    const Vector2 corners[] = {{100, 800}, {400, 800}, {400, 100}, {100, 100}};
    // Each tap takes 5 frames and each pause 18, so the four corners take about a second and a
    // half, too slow to open the panel.
    for (const Vector2 corner : corners) {
        Tap(corner);
        RunSeconds(0.3f);
    }
    EXPECT_FALSE(Gui::Locate("Clear Changes"));
    // A stray tap comes first, to show that it doesn't spoil the sequence. The four quick taps
    // after it take 20 frames, a third of a second.
    Tap(corners[2]);
    for (const Vector2 corner : corners) Tap(corner);
    EXPECT_FALSE(std::ranges::any_of(DosageUASetup::setup(), &DosedValueSnapshot::IsDirty));

    TypeInto("", "=turnspeed");
    // The typing is added to the 0.5 already there. The 7 makes 0.57, and from the x on the text
    // is no longer a number, so the last readable value stays in the table.
    TypeInto("0.5", "7x.3");
    EXPECT_EQ(Table::TurnSpeed.GetValue(), 0.57f);
    Tap(Gui::Locate("✖").value());
    EXPECT_FALSE(Gui::Locate("Clear Changes"));

    StartWithRemote(R"({"TurnSpeed": 2.0})");
    EXPECT_EQ(Table::TurnSpeed.GetValue(), 0.57f);
    // Reverting drops the saved edit and uncovers the remote 2, not the built-in 0.5.
    DosageUASetup::setup().GetSnapshot("TurnSpeed").Revert();
    EXPECT_EQ(Table::TurnSpeed.GetValue(), 2);
}

TEST_F(TuningTest, ARecordOfTheWrongTypeChangesNothingOfItsValue) {
    StartWithFile(
        DosageBinaryFormatter::Serialize({{"Gone", DosedValueType::Single, false, {{0, 1}}},
                                          {"BaseSurvivorNumber", DosedValueType::Single, false, {{0, 9}}},
                                          {"TurnSpeed", DosedValueType::Array, true, {{0, 1}}},
                                          {"EnableSkins", DosedValueType::Single, false, {{0, false}}}}));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("TurnSpeed is of type float")));
    EXPECT_EQ(Table::BaseSurvivorNumber.GetValue(), 9);
    EXPECT_EQ(Table::TurnSpeed.ToString(), "0.5");
    EXPECT_TRUE(Table::EnableSkins);
    // A value that came from the file counts as the starting state, not as an unsaved change.
    EXPECT_FALSE(DosageUASetup::setup().GetSnapshot("BaseSurvivorNumber").IsDirty());
}

TEST_F(TuningTest, EveryTypeSurvivesTheFileAndDamageNeverEscapes) {
    std::vector<SerializedDosedValueSnapshot> records;
    const std::pair<const char*, AnyValue> values[] = {
        {"EnableSkins", false},       {"SpeedZombie", Ranged<float>{1, 2}},
        {"DeadColor", kWhite},        {"a", std::string("text")},
        {"b", Vector2(1, 2)},         {"c", Vector3(1, 2, 3)},
        {"d", ObjectReference{"id"}}, {"e", ObjectReference()}};
    for (const auto& [name, value] : values)
        records.push_back({name, DosedValueType::Function, true, {{1, value}, {2, value}}});
    const std::string good = DosageBinaryFormatter::Serialize(records);
    EXPECT_EQ(DosageBinaryFormatter::Deserialize(good), records);

    for (const std::string& damaged : DamagedCopies(good, good.size() / 50)) {
        StartWithFile(damaged);
        const size_t reports = errors.Take().size();
        // A shortened file must be reported. One that kept its length may go unreported, because a
        // changed byte can still form a readable record. Either way the setup must come up with
        // all its values.
        EXPECT_TRUE(reports == 1 || (reports == 0 && damaged.size() >= good.size()));
        EXPECT_EQ(DosageUASetup::setup().Count(), 165);
    }
}

// tuning_session.bin was written by .NET's own serialiser, from tests/fixtures/stored/StandardWriter.cs (see
// there); it spells every library in full, the game's own files by its bare name.
TEST_F(TuningTest, ASessionWrittenByTheStandardWriterReadsExactly) {
    const std::string standard = *StoredFile::Read(FixtureFolder() / "stored/tuning_session.bin");
    const Vector2 v2(-1.5f, FLT_MAX);
    const Vector3 v3(1, 2, -3);
    const Color white(1, 1, 1, 1), clear(0, 0.5f, 0.25f, 0);
    const ObjectReference some{"4f1c"}, none;
    using enum DosedValueType;
    const std::vector<SerializedDosedValueSnapshot> expected = {
        {"EnableSkins", Single, false, {{0, true}}},
        {"BaseSurvivorNumber", Array, false, {{0, 3}, {0.5f, INT32_MIN}, {1, INT32_MAX}}},
        {"TurnSpeed",
         Function,
         true,
         {{0, 0.25f}, {0.5f, -0.0f}, {1, std::numeric_limits<float>::denorm_min()}}},
        {"a", Single, false, {{0, std::string("僵尸 🧟")}, {0.5f, std::string()}}},
        {"b", Array, false, {{0, v2}}},
        {"c", Function, false, {{0, v3}, {0.5f, v3}}},
        {"DeadColor", Single, false, {{0, white}, {0.5f, clear}}},
        {"d", Array, false, {{0, some}, {0.5f, none}}},
        {"SpeedZombie", Function, true, {{0, Ranged<float>{1, 2}}, {0.5f, Ranged<float>{-1, 0.5f}}}},
        {"e", Single, false, {{0, Ranged<int>{1, 9}}}},
        {"f", Single, false, {{0, Ranged<bool>{false, true}}}},
        {"g", Single, false, {{0, Ranged<std::string>{"from", "to"}}}},
        {"h", Single, false, {{0, Ranged<Vector2>{v2, v2}}}},
        {"i", Single, false, {{0, Ranged<Vector3>{v3, v3}}}},
        {"j", Single, false, {{0, Ranged<Color>{white, clear}}}},
        {"k", Single, false, {{0, Ranged<ObjectReference>{some, none}}}},
    };
    EXPECT_EQ(DosageBinaryFormatter::Deserialize(standard), expected);

    StartWithFile(standard);
    EXPECT_EQ(Table::BaseSurvivorNumber.GetValues(), (std::vector<int>{3, INT32_MIN, INT32_MAX}));
    EXPECT_EQ(Table::SpeedZombie.GetValue(0.5f), (Ranged<float>{-1, 0.5f}));
    EXPECT_THAT(errors.Take(), testing::Each(HasSubstr("is of type")));

    // A record of another class, or of another library, is refused as a whole.
    for (const auto& [from, to] : {std::pair("Kavrel.Vector3", "Kavrel.Vector4"),
                                   {"Kavrel, Version", "Kavrem, Version"},
                                   {"[Kavrel.Color, Kavrel", "[Kavrel.Color, Kavrem"},
                                   {"DosedValueType", "DosedValueKind"}}) {
        std::string foreign = standard;
        // Each pair has the same length, so the length prefixes of the strings in the file stay
        // right and the refusal is due to the name itself. The replacement doesn't contain what is
        // searched for, so the loop moves on and ends.
        for (size_t at = 0; (at = foreign.find(from, at)) != std::string::npos;)
            foreign.replace(at, strlen(to), to);
        EXPECT_THROW(DosageBinaryFormatter::Deserialize(foreign), DataError) << to;
    }
}

TEST_F(TuningTest, ReferencesAreFoundUpToADuplicateId) {
    WriteAsset("resources/lanthorn_dosage_object_storage.json",
               R"({"type": "ObjectStorage", "IDs": ["A", "A", "B"],
        "objects": ["@materials/lit", "@materials/unlit", "@materials/sky"]})");
    // The first "A" keeps its object. Reading stops at the second, so "B" isn't found although its
    // entry is sound.
    EXPECT_EQ(ObjectReference{"A"}.target()->Name(), "lit");
    EXPECT_FALSE(ObjectReference{"B"}.target());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("twice")));
}

}  // namespace
}  // namespace kavrel::Lanthorn::Internal::Dosage
