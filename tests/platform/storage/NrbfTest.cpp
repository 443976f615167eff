/*
 * Writes values in the NRBF format and reads them back, and checks that damaged or hostile input
 * ends in a data error. One sample with dictionaries, a long text, a null and an array of records
 * serves both the round trip and the damage tests. Reading takes a list of class names, and a
 * class outside that list is refused. Other tests compare the exact bytes written and decide when
 * two class names from different libraries mean the same class.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/storage/Nrbf.h"

namespace kavrel {
namespace {

using namespace std::string_literals;

const NrbfClass kStore{"Fixture.Store", "Fixture"};
const NrbfClass kBig{"Fixture.Big", "Fixture", true};
// The generic class is closed over double here, while the list below names it without its
// argument.
const NrbfClass kEntry = NrbfClass{"Fixture.Entry`1", "Fixture", true}.For({NrbfClass::Of<double>()});
const std::vector<std::string_view> kClasses{"Fixture.Store", "Fixture.Big", "Fixture.Entry`1",
                                             Nrbf::kDictionary};
// At 300 bytes the length no longer fits the 7 bits of a single length byte.
const std::string kLongText(300, 'x');

// Picks values that are easy to get wrong: an empty dictionary, a number beyond 32 bits, two
// entries of one class, text outside ASCII, a null, and an array whose member is declared as the
// general array type.
std::string Sample() {
    const auto entry = [](float tick, double value) {
        return NrbfRecord{kEntry, {{"tick", tick}, {"value", value}}};
    };
    const NrbfRecord big{kBig, {{"value", 1.5f}, {"exponent", 7}}};
    return Nrbf::Write(NrbfRecord{
        kStore,
        {{"flags", Nrbf::MakeDictionary(NrbfClass::Of<bool>(), {})},
         {"longs", Nrbf::MakeDictionary(NrbfClass::Of<int64_t>(), {{"far", int64_t{1} << 40}})},
         {"bigs", Nrbf::MakeDictionary(kBig, {{"a", big}, {"b", big}})},
         {"texts", Nrbf::MakeDictionary(NrbfClass::Of<std::string>(), {{"僵尸", kLongText}, {"none", {}}})},
         {"array", NrbfArray{kEntry, {entry(0, 0.25), entry(2, 8)}}, "System.Array"}}});
}

TEST(Nrbf, WritesThePublishedLayout) {
    // The s suffix matters: these literals hold zero bytes, and a plain literal would end at the
    // first one.
    const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
    const std::string library = "\x0c\2\0\0\0\1L"s;
    // The last four bytes are the value 42, which is 2a in hexadecimal, lowest byte first.
    const std::string record = "\5\1\0\0\0\1C\1\0\0\0\1n\0\x08\2\0\0\0"s + "\x2a\0\0\0"s;
    EXPECT_EQ(Nrbf::Write(NrbfRecord{{"C", "L"}, {{"n", 42}}}), header + library + record + "\x0b");
}

TEST(Nrbf, ReadsBackWhatItWrote) {
    const NrbfValue root = Nrbf::Read(Sample(), kClasses);
    const NrbfRecord& store = root.AsRecord(kStore);
    EXPECT_TRUE(Nrbf::ReadDictionary(NrbfClass::Of<bool>(), store.At("flags")).empty());
    // Entries come back in the order in which they were written, so they can be picked by index.
    EXPECT_EQ(Nrbf::ReadDictionary(NrbfClass::Of<int64_t>(), store.At("longs"))[0].second.As<int64_t>(),
              1LL << 40);
    EXPECT_EQ(
        Nrbf::ReadDictionary(kBig, store.At("bigs"))[1].second.AsRecord(kBig).At("exponent").As<int32_t>(),
        7);
    const Nrbf::Entries texts = Nrbf::ReadDictionary(NrbfClass::Of<std::string>(), store.At("texts"));
    EXPECT_EQ(texts[0].first, "僵尸");
    EXPECT_EQ(texts[0].second.As<std::string>(), kLongText);
    // A null stays a null and does not turn into an empty text.
    EXPECT_TRUE(texts[1].second.Is<std::monostate>());
    EXPECT_EQ(store.At("array").AsArrayOf(kEntry)[1].AsRecord(kEntry).At("value").As<double>(), 8);

    // The value class of a dictionary is checked too, so one of 64-bit numbers can't be read as
    // one of records.
    EXPECT_THROW(Nrbf::ReadDictionary(kBig, store.At("longs")), DataError);
    // The root's class is on the list, but the classes inside it are not, and that is enough to
    // refuse the whole.
    EXPECT_THROW(Nrbf::Read(Sample(), {"Fixture.Store", Nrbf::kDictionary}), DataError);
}

TEST(Nrbf, ClassesAreComparedByNameLibraryAndArguments) {
    const std::string full = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string core =
        "System.Private.CoreLib, Version=6.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";
    const std::string game = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string dictionary = "System.Collections.Generic.Dictionary`2";
    const auto keyed = [&](const std::string& key, const std::string& value) {
        return NrbfClass{fmt::format("{}[[System.String, {}],[Game.Big, {}]]", dictionary, key, value)};
    };
    // The class that the rows below are compared with: a dictionary from text to Game.Big of the
    // library Game.
    const NrbfClass ours = NrbfClass{dictionary}.For({NrbfClass::Of<std::string>(), {"Game.Big", "Game"}});
    // Version, culture and key token don't count, and both core libraries are the same one. Names
    // count in full, so GameX and Game.Bigger are different. So is a class with an argument
    // missing, an array of the class, or one from another library. Unbalanced brackets make a name
    // unequal to ours instead of raising an error.
    const struct {
        NrbfClass found;
        bool same;
    } cases[] = {
        {ours, true},
        {keyed(full, game), true},
        {keyed("mscorlib", "Game"), true},
        {keyed(core, "Game, Version=2.0.0.0"), true},
        {NrbfClass{dictionary + "[System.String,[Game.Big, Game]]"}, true},
        {keyed(full, "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), false},
        {keyed("Game", "Game"), false},
        {keyed(full, "GameX"), false},
        {NrbfClass{dictionary + "[[System.String, mscorlib],[Game.Bigger, Game]]"}, false},
        {NrbfClass{dictionary + "[[System.String, mscorlib]]"}, false},
        {NrbfClass{dictionary + "[[System.String, mscorlib],[Game.Big, Game]][]"}, false},
        {NrbfClass{dictionary + "[[System.String, mscorlib],[Game.Big, Game]]", "Game"}, false},
        {NrbfClass{"System.Collections.Generic.SortedList`2" + ours.name.substr(dictionary.size())}, false},
        {NrbfClass{dictionary}, false},
        {NrbfClass{dictionary + "[[System.String, mscorlib],[Game.Big, Game]"}, false},
        {NrbfClass{dictionary + "[[System.String, mscorlib],[Game.Big, Game]]]"}, false},
        {NrbfClass{dictionary + std::string(40, '[')}, false},
    };
    for (const auto& [found, same] : cases) {
        EXPECT_EQ(found.IsSameAs(ours), same) << found.name;
        // The comparison has to give the same answer from both sides.
        EXPECT_EQ(ours.IsSameAs(found), same) << found.name;
    }
    EXPECT_TRUE((NrbfClass{"Game.Big", game}.IsSameAs({"Game.Big", "Game"})));
    EXPECT_TRUE((NrbfClass{"System.Int32", full}.IsSameAs(NrbfClass::Of<int32_t>())));
    EXPECT_FALSE((NrbfClass{"Game.Big", "Other"}.IsSameAs({"Game.Big", "Game"})));
}

TEST(Nrbf, DamageIsRefusedOrHarmless) {
    const std::string good = Sample();
    // Steps of 3 keep the loop short and still reach each of the 8 bit positions, since 3 and 8
    // have no common factor.
    for (size_t at = 0; at < good.size(); at += 3) {
        // Any cut-off beginning must be refused, down to the empty one at 0.
        EXPECT_THROW(Nrbf::Read(good.substr(0, at), kClasses), DataError) << at;
        std::string flipped = good;
        // The remainder is taken before the shift: at 9 it is 1, so the bit with value 2 is
        // flipped.
        flipped[at] ^= 1 << at % 8;
        try {
            // A flipped bit may still leave valid data, such as another letter in a text, so both
            // success and a data error are fine. Any other exception fails the test.
            Nrbf::Read(flipped, kClasses);
        } catch (const DataError&) {
        }
    }
}

TEST(Nrbf, RefusesCyclesAndHugeCounts) {
    const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
    // Builds the start of an array of class C with the given count. What follows is added by the
    // caller.
    const auto array = [&](const std::string& count) {
        return header + "\7\1\0\0\0\0\1\0\0\0"s + count + "\3\1C";
    };
    // Each of these items refers to object 1, which is the array itself.
    std::string selfReferences;
    for (int i = 0; i < 64; ++i) selfReferences += "\x09\1\0\0\0"s;

    // The same layout with one null item is accepted, so the refusals below are due to the cycle
    // and the count.
    EXPECT_NO_THROW(Nrbf::Read(array("\1\0\0\0"s) + "\x0a\x0b", {"C"}));
    // The count 40 in hexadecimal is 64, as many as the items that follow, so only the references
    // to itself are wrong.
    EXPECT_THROW(Nrbf::Read(array("\x40\0\0\0"s) + selfReferences + "\x0b", {"C"}), DataError);
    // Promises 2147483647 items and brings one. It must be refused without first making room for
    // them all.
    EXPECT_THROW(Nrbf::Read(array("\xff\xff\xff\x7f") + "\x0a\x0b", {"C"}), DataError);
}

}  // namespace
}  // namespace kavrel
