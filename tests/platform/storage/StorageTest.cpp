/*
 * Checks how files in the user folder survive failed writes, damage, leftovers and odd things
 * planted beside them. The tests work at three levels: replacing and setting aside single files,
 * preferences that are written on save and read again after a restart, and save files sealed with
 * a password. Failures are brought about on purpose, by a limit on file size, a refusal for one
 * path, paths that are too long, or files in the way of folders. Errors and warnings are gathered
 * apart, and many tests check both their number and their text. Restarting is what proves that a
 * value reached the disk and isn't just remembered.
 */
#include <climits>
#include <csignal>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFile.h"
#include "platform/storage/UserFolder.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using StorageTest = WorldTest;

/// Makes writes fail past a few bytes, as on a disk that fills up.
class NearlyFullDisk {
public:
    // Going past the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write returns an error instead.
    NearlyFullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
        // limit, but could not restore a lowered hard limit.
        const rlimit small{16, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~NearlyFullDisk() {
        // The limit goes back before the signal handler does, so there is no moment in which a
        // longer write could end the process.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

TEST_F(StorageTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const auto path = UserFolderPath() / "folder" / "file";
    StoredFile::Replace(path, "old");
    // The temporary before the comma lives until the whole expression ends, so the limit holds
    // during Replace and is lifted when the exception leaves. The 100 bytes go well past the 16
    // that are allowed.
    EXPECT_THROW((NearlyFullDisk(), StoredFile::Replace(path, std::string(100, 'x'))), std::system_error);
    EXPECT_EQ(StoredFile::Read(path), "old");
    // The file itself is the only entry, so the half-written one has been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(StorageTest, PreferencesKeepTheirTypesIntoTheNextRun) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("text", "僵尸\n");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    // Nothing here calls Save, so the restart itself has to bring the values to the disk.
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    // The value 3 would fit an int, but it was stored as a float, so asking for an int gives the
    // default.
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("text"), "僵尸\n");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(StorageTest, DamagedPreferencesGiveOneErrorAndTheDefaults) {
    // The text breaks off in the middle of a key, as after an incomplete write.
    StoredFile::Replace(UserFolderPath() / "preferences.json", "{\"int\":{\"in");
    Restart();
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("int", 7), 7);
}

TEST_F(StorageTest, OnlyTheNewestFewUnusableCopiesAreKeptInTheOrderTheyCame) {
    const auto path = UserFolderPath() / "file";
    // Maps each file in the user folder to its content, so a comparison also shows files that
    // should not be there.
    const auto copies = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolderPath()))
            found[entry.path().filename()] = StoredFile::Read(entry.path()).value_or("");
        return found;
    };
    for (const char* bytes : {"1", "2", "3", "4", "5", "6"}) {
        StoredFile::Replace(path, bytes);
        StoredFile::SetAside(path);
    }
    using Copies = std::map<std::string, std::string>;
    // Six copies were made and four are kept. The oldest two are gone and the rest moved up, so
    // the name without a number holds the oldest and the highest number the newest.
    EXPECT_EQ(copies(), (Copies{{"file.unusable", "3"},
                                {"file.unusable2", "4"},
                                {"file.unusable3", "5"},
                                {"file.unusable4", "6"}}));

    // A pile left by an older game is cut down too, and what only looks like a copy stays.
    for (const char* name : {"file.unusable9", "file.unusable12", "file.unusable07", "file.unusable-notes"})
        StoredFile::Replace(UserFolderPath() / name, name);
    StoredFile::Replace(path, "7");
    // The path returned is the name after renumbering. Copies are ordered by number, so 9 comes
    // before 12, which sorting as text would reverse. Of 3, 4, 5, 6, 9, 12 and the new 7, the last
    // four stay. A number with a leading zero, or a word, does not make a copy.
    EXPECT_EQ(StoredFile::SetAside(path), UserFolderPath() / "file.unusable4");
    EXPECT_EQ(copies(), (Copies{{"file.unusable", "6"},
                                {"file.unusable2", "file.unusable9"},
                                {"file.unusable3", "file.unusable12"},
                                {"file.unusable4", "7"},
                                {"file.unusable07", "file.unusable07"},
                                {"file.unusable-notes", "file.unusable-notes"}}));
}

/// The warnings logged while it lives.
class WarningWatch {
public:
    std::vector<std::string> Take() { return std::exchange(m_warnings, {}); }

private:
    std::vector<std::string> m_warnings;
    // Declared after the list it fills, so it is destroyed first and no message can reach a list
    // that is gone.
    Log::Listener m_listener{[this](Severity severity, std::string_view text) {
        if (severity == Severity::Warning) m_warnings.emplace_back(text);
    }};
};

// A store is written by way of a file beside it. Whatever already stands under that name must be
// neither opened, followed nor removed, and the save has to succeed all the same.
TEST_F(StorageTest, WhatIsPlantedBesideAStoreNeverBlocksItAndIsNeverFollowedNorTouched) {
    namespace fs = std::filesystem;
    TemporaryFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "outside";
    StoredFile::Replace(outside, "untouched");
    const fs::path beside = UserFolderPath() / "preferences.json.new";
    const std::vector<std::pair<const char*, std::function<void()>>> plants = {
        {"a link to a file outside", [&] { fs::create_symlink(outside, beside); }},
        {"a link to nowhere", [&] { fs::create_symlink(elsewhere.Path() / "absent", beside); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(beside.c_str(), 0600), 0); }},
        {"a folder", [&] { StoredFile::Replace(beside / "inside", "inside"); }},
    };
    int value = 0;
    for (const auto& [plant, make] : plants) {
        SCOPED_TRACE(plant);
        make();
        // Looks at the entry itself and not at what a link points to. The same check after the
        // saves shows that the entry is still of its kind.
        const fs::file_type planted = fs::symlink_status(beside).type();
        WarningWatch warnings;
        Restart();
        Preferences::SetInt("int", ++value);
        // Opened for writing, the pipe would wait for a reader for good.
        alarm(20);
        EXPECT_TRUE(Preferences::Save());
        // Saves a second time with the plant still in place, to show that one warning covers both
        // saves.
        Preferences::SetInt("int", ++value);
        EXPECT_TRUE(Preferences::Save());
        // Calls off the alarm, which would have ended the process if a save had hung for 20
        // seconds.
        alarm(0);
        EXPECT_THAT(warnings.Take(), testing::ElementsAre(testing::HasSubstr(beside.string())));
        // The store has to be a file of its own. Had the planted entry been written and then
        // renamed, a link or a pipe would be here now.
        EXPECT_EQ(fs::symlink_status(UserFolderPath() / "preferences.json").type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(beside).type(), planted);
        Restart();
        EXPECT_EQ(Preferences::GetInt("int"), value);
        // Clears the place for the next plant. For a link this removes the link and not its
        // target.
        fs::remove_all(beside);
    }
    EXPECT_EQ(StoredFile::Read(outside), "untouched");
    // Writing through the link to nowhere would have created this file.
    EXPECT_FALSE(fs::exists(elsewhere.Path() / "absent"));
    EXPECT_TRUE(errors.Take().empty());
}

TEST_F(StorageTest, WhatAKillLeftBesideAStoreIsClearedAndWhatOnlyLooksLikeItStays) {
    namespace fs = std::filesystem;
    const fs::path store = UserFolderPath() / "preferences.json";
    // A leftover has the store's name and ".new", either alone or followed by a dash and six small
    // letters or digits.
    const std::vector<std::string> leftovers = {"preferences.json.new", "preferences.json.new-a1b2c3"};
    // These miss that pattern by a suffix that is too short, by a longer word, by capitals, or by
    // belonging to another store.
    const std::vector<std::string> others = {"preferences.json.new-abc", "preferences.json.newer",
                                             "preferences.json.new-ABCDEF", "other.json.new-a1b2c3"};
    for (const std::string& name : leftovers) StoredFile::Replace(UserFolderPath() / name, "{}");
    for (const std::string& name : others) StoredFile::Replace(UserFolderPath() / name, name);
    Restart();
    Preferences::SetInt("int", 1);
    EXPECT_TRUE(Preferences::Save());
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(UserFolderPath())) found.insert(entry.path().filename());
    // What should be left is all the lookalikes and the store itself, and neither leftover.
    std::set<std::string> expected(others.begin(), others.end());
    expected.insert(store.filename());
    EXPECT_EQ(found, expected);
    for (const std::string& name : others) EXPECT_EQ(StoredFile::Read(UserFolderPath() / name), name);
}

// Root reads every folder, so what stands for a folder that cannot be read is an entry whose path is too
// long to examine, beside a store whose own path is not.
TEST_F(StorageTest, WhatCannotBeExaminedBesideAStoreNeitherThrowsNorStopsItsReadOrItsSettingAside) {
    namespace fs = std::filesystem;
    // The store's path fits, and so does "S.unusable", but not a leftover nor "S.unusable2".
    const ptrdiff_t length = PATH_MAX - 12;
    // With a PATH_MAX of 4096, a path may have 4095 bytes besides its closing zero. The folder
    // takes 4084, so "/S.unusable" with its 11 bytes just fits, and "/S.unusable2" with 12 does
    // not.
    TemporaryFolder deep;
    fs::path folder = deep.Path();
    while (length - std::ssize(folder.native()) > 201) folder /= std::string(100, 'd');
    // The loop leaves between 101 and 201 bytes. After the slash that is a last name of 100 to 200
    // bytes, which is neither empty nor over the usual limit of 255 for one name.
    folder /= std::string(length - std::ssize(folder.native()) - 1, 'd');
    ASSERT_EQ(std::ssize(folder.native()), length);
    fs::create_directories(folder);
    const fs::path store = folder / "S";
    std::ofstream(store) << "good";
    const std::array<const char*, 2> names = {"S.new-a1b2c3", "S.unusable2"};
    // Holds the folder open, because entries whose full paths are too long can only be reached
    // relative to it. It is declared after the temporary folder, so it removes them before that
    // folder is cleaned up.
    struct Planted {
        const int folder;
        const std::array<const char*, 2> names;
        ~Planted() {
            for (const char* name : names) unlinkat(folder, name, 0);
            close(folder);
        }
    } planted{open(folder.c_str(), O_RDONLY | O_DIRECTORY), names};
    for (const char* name : names) {
        // If the file can't be made, openat gives -1 and closing that fails as well, so the one
        // check covers both calls.
        ASSERT_GE(close(openat(planted.folder, name, O_WRONLY | O_CREAT, 0600)), 0);
        std::error_code tooLong;
        // Makes sure that the entries really are out of reach by their full paths, or the rest
        // would prove nothing.
        EXPECT_EQ(fs::symlink_status(folder / name, tooLong).type(), fs::file_type::none);
        ASSERT_EQ(tooLong, std::errc::filename_too_long);
    }

    WarningWatch warnings;
    EXPECT_EQ(UserFile(store).Load([](const std::string& bytes) { return bytes; }), "good");
    // Nothing can be made beside it either, and that is a failed write, not a throw.
    EXPECT_FALSE(UserFile(store).Write("new"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr(store.string())));
    // A failed write leaves the old content where it is, and is no reason to set the file aside.
    EXPECT_EQ(StoredFile::Read(store), "good");
    EXPECT_FALSE(fs::exists(folder / "S.unusable"));

    // Refused, it is set aside under the first free name, and the copy that cannot be examined is left alone.
    EXPECT_FALSE(UserFile(store).Load([](const std::string&) -> int { throw DataError("refused"); }));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("It is kept as S.unusable")));
    EXPECT_EQ(StoredFile::Read(folder / "S.unusable"), "good");
    struct stat copy {};
    // Looked up through the open folder, since its full path could not be examined.
    EXPECT_EQ(fstatat(planted.folder, names[1], &copy, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_THAT(warnings.Take(), testing::ElementsAre(testing::HasSubstr("cannot be examined"),
                                                      testing::HasSubstr("cannot be examined"),
                                                      testing::HasSubstr("cannot be examined")));
}

TEST_F(StorageTest, AWriteThatIsRefusedSaysSoAndTheNextOneCatchesUp) {
    const auto store = UserFolderPath() / "preferences.json";
    Preferences::SetInt("int", 1);
    ASSERT_TRUE(Preferences::Save());
    {
        // While this lives, writes to the store fail as on a full disk. It ends with the block, so
        // the save after it can work.
        const StoredFile::Refusal full(store);
        const WriteWatch watch;
        Preferences::SetInt("int", 2);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(watch.AllReachedTheDisk());
        EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(store.string()),
                                                                       testing::HasSubstr("No space"))));
    }
    // A new watch judges only the writes from here on, so the refusal before it doesn't count.
    const WriteWatch watch;
    // No value has changed since the refused save. The change must still be known as unsaved, or
    // this would have nothing to write and the 2 would be lost.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(watch.AllReachedTheDisk());
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 2);
}

// The player is told each time their progress stops reaching the disk, never once for each write, and what
// waits for a file goes on after the first of its writes that works.
TEST_F(StorageTest, ProgressStopsOnceForEachRunOfFailedWrites) {
    namespace fs = std::filesystem;
    const fs::path save = UserFolderPath() / "save", data = UserFolderPath() / "data";
    const fs::path other = UserFolderPath() / "other";
    // Failures of these two files count as lost progress. The third file is left out on purpose,
    // to show that its failures don't.
    WriteOutcomes::HoldsProgress(save);
    WriteOutcomes::HoldsProgress(data);
    int waited = 0;
    // Runs after the first write to this file that works, and not on the failures before it.
    WriteOutcomes::AfterNextWrite(save, [&] { ++waited; });
    const WriteWatch watch;
    struct Step {
        const char* what;
        const fs::path& file;
        bool refused;
        // This and the next number are totals since the start of the test, not changes made by the
        // step.
        int stops;
        int waited;
    };
    // A success ends a run of failures even while another file still fails. In the fifth step the
    // save file works, so its failure in the sixth raises the total to 2 although the data file
    // has not worked yet.
    const Step steps[] = {
        {"the first failure is told", save, true, 1, 0},
        {"but not the next ones", save, true, 1, 0},
        {"nor another file's first failure meanwhile, as with a folder never written", data, true, 1, 0},
        {"nor the failure of a file that holds no progress", other, true, 1, 0},
        {"a write that works again", save, false, 1, 1},
        {"then a failure is told again", save, true, 2, 1},
        {"so is one after the other file has worked", data, false, 2, 1},
        {"once more", data, true, 3, 1},
        {"both work again", data, false, 3, 1},
        {"and what waited went on once only", save, false, 3, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::optional<StoredFile::Refusal> full;
        // The refusal lasts for one round of the loop, so a step that is not refused finds the
        // disk working.
        if (step.refused) full.emplace(step.file);
        EXPECT_EQ(UserFile(step.file).Write("bytes"), !step.refused);
        EXPECT_EQ(WriteOutcomes::ProgressStops(), step.stops);
        EXPECT_EQ(waited, step.waited);
    }
    // While none fails, a file's first failure is told too.
    const fs::path never = UserFolderPath() / "never";
    WriteOutcomes::HoldsProgress(never);
    const StoredFile::Refusal full(never);
    EXPECT_FALSE(UserFile(never).Write("bytes"));
    EXPECT_EQ(WriteOutcomes::ProgressStops(), 4);
    // Each file is listed once, in the order of first failure. A later success doesn't take it off
    // the list, and files without progress are on it too.
    EXPECT_THAT(watch.Failed(), testing::ElementsAre(save, data, other, never));
    errors.Take();
}

// A folder that cannot be made is named by the error of each store that it stops.
TEST_F(StorageTest, AFolderThatCannotBeMadeNamesTheStoreItStops) {
    const auto file = UserFolderPath() / "file";
    StoredFile::Replace(file, "in the way");
    // The path goes through a plain file as if it were a folder. The write fails and logs it, and
    // nothing is thrown.
    EXPECT_FALSE(UserFile(file / "folder" / "store").Write("bytes"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::AllOf(
                                   testing::HasSubstr("Cannot write " + (file / "folder" / "store").string()),
                                   testing::HasSubstr("Not a directory"))));
}

// What is held back of a number is seen at once and reaches the disk only once let go, while whatever else
// changes the number meanwhile reaches it as ever.
TEST_F(StorageTest, AnAmountHeldBackReachesTheDiskOnlyOnceLetGo) {
    Preferences::SetInt("count", 3);
    Preferences::HoldBack("count", 1);
    // In memory the count is 2. The disk gets 2 + 1 held back = 3, while the other value is
    // written as it is.
    Preferences::SetInt("count", 2);
    Preferences::SetInt("other", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    Restart();
    // The hold ended with the run, so the amount that was held back is there again.
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetInt("other"), 1);

    // Holds add up, and a credit meanwhile is stored at once.
    Preferences::HoldBack("count", 1);
    Preferences::HoldBack("count", 2);
    // The whole count of 3 is spent and held back, so the disk would still get 0 + 3.
    Preferences::SetInt("count", 0);
    Preferences::SetInt("count", 5);
    // After the credit the count is 5 with 3 held back. Letting go of 1 leaves 2, so the disk gets
    // 5 + 2 = 7.
    Preferences::LetGo("count", 1);
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    Preferences::HoldBack("count", 2);
    Preferences::SetInt("count", 5);
    // Nothing is held any more, so the disk gets the plain 5.
    Preferences::LetGo("count", 2);
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST_F(StorageTest, ALinkToNothingInAStoresPlaceIsSaidAndReplaced) {
    namespace fs = std::filesystem;
    TemporaryFolder elsewhere;
    const fs::path absent = elsewhere.Path() / "absent";
    const fs::path store = UserFolderPath() / "preferences.json";
    fs::create_symlink(absent, store);
    WarningWatch warnings;
    Restart();
    // The warning names both the link and where it points. It is no error, since there was nothing
    // to read and so nothing lost.
    EXPECT_THAT(warnings.Take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(store.string()),
                                                                     testing::HasSubstr(absent.string()))));
    EXPECT_TRUE(errors.Take().empty());
    Preferences::SetInt("int", 4);
    EXPECT_TRUE(Preferences::Save());
    // The link itself was replaced by a file. Writing through it would have left the link here and
    // made the file at its far end.
    EXPECT_EQ(fs::symlink_status(store).type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(fs::symlink_status(absent)));
}

TEST_F(StorageTest, SettingAsideRemovesAndRenumbersOnlyTheCopiesItMade) {
    namespace fs = std::filesystem;
    const fs::path path = UserFolderPath() / "file";
    TemporaryFolder elsewhere;
    StoredFile::Replace(elsewhere.Path() / "outside", "outside");
    // A folder and a link take two of the names that copies would get. Neither came from setting a
    // file aside, so both must stay.
    StoredFile::Replace(UserFolderPath() / "file.unusable" / "inside", "inside");
    fs::create_symlink(elsewhere.Path() / "outside", UserFolderPath() / "file.unusable3");
    for (const char* bytes : {"1", "2", "3", "4", "5", "6"}) {
        StoredFile::Replace(path, bytes);
        StoredFile::SetAside(path);
    }
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(UserFolderPath())) {
        // The link has to be asked for first, because the other two checks would follow it.
        found[entry.path().filename()] = entry.is_symlink()     ? "link"
                                         : entry.is_directory() ? "folder"
                                                                : *StoredFile::Read(entry.path());
    }
    // The copies take the free numbers 2, 4, 5 and 6 around the foreign entries. Those don't count
    // towards the limit of four, and renumbering steps over them.
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"file.unusable", "folder"},
                                                         {"file.unusable2", "3"},
                                                         {"file.unusable3", "link"},
                                                         {"file.unusable4", "4"},
                                                         {"file.unusable5", "5"},
                                                         {"file.unusable6", "6"}}));
    EXPECT_EQ(StoredFile::Read(UserFolderPath() / "file.unusable" / "inside"), "inside");
    EXPECT_EQ(StoredFile::Read(elsewhere.Path() / "outside"), "outside");
}

TEST_F(StorageTest, AnUnusableFileThatCannotBeMovedAsideIsNeverWritten) {
    // This file can be read, and a plain write to it would work, but it can't be renamed. So it
    // stands for a store that is unusable and can't be saved under another name.
    UserFile file("/proc/self/comm");
    EXPECT_FALSE(file.Load([](const std::string&) -> int { throw DataError("refused"); }));
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("/proc/self/comm"),
                                                    testing::HasSubstr("cannot be moved aside"))));
    // Nothing can be made beside it, and nothing is.
    EXPECT_FALSE(file.Write("changed"));
    // The failed load has already said why, so the refused write returns false without a second
    // error.
    EXPECT_TRUE(errors.Take().empty());
}

TEST_F(StorageTest, ASealedFileOpensOnlyWholeAndWithItsPassword) {
    const auto path = UserFolderPath() / "save";
    SaveFile file(path, "secret");
    file.Set("Level", 12);
    file.Write();
    const std::string sealed = *StoredFile::Read(path);
    // The content is unchanged, so only a fresh nonce can make the two files differ.
    file.Write();
    EXPECT_NE(StoredFile::Read(path), sealed) << "the nonce was used twice";
    // Not even the name of an entry may be readable in the sealed file.
    EXPECT_EQ(sealed.find("Level"), sealed.npos);

    file.Load();
    EXPECT_EQ(*file.Find("Level"), Json(12));
    EXPECT_THROW(SaveFile(path, "other").Load(), DataError);
    // Opening a sealed file with no password must fail as clearly as with a wrong one.
    EXPECT_THROW(SaveFile(path, std::nullopt).Load(), DataError);
    // Steps of 7 keep the loop short. At each place one bit is flipped, or the file is cut off
    // there, which at 0 gives an empty file. All of these must be refused, so no part of the file
    // goes unchecked.
    for (size_t at = 0; at < sealed.size(); at += 7) {
        std::string flipped = sealed;
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, sealed.substr(0, at)}) {
            StoredFile::Replace(path, damaged);
            EXPECT_THROW(file.Load(), DataError) << at;
        }
    }
}

}  // namespace
}  // namespace kavrel
