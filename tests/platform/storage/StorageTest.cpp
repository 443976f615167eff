#include <csignal>

#include <sys/resource.h>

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
    NearlyFullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit small{16, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~NearlyFullDisk() {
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
    EXPECT_THROW((NearlyFullDisk(), StoredFile::Replace(path, std::string(100, 'x'))), std::system_error);
    EXPECT_EQ(StoredFile::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(StorageTest, PreferencesKeepTheirTypesIntoTheNextRun) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("text", "僵尸\n");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("text"), "僵尸\n");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(StorageTest, DamagedPreferencesGiveOneErrorAndTheDefaults) {
    StoredFile::Replace(UserFolderPath() / "preferences.json", "{\"int\":{\"in");
    Restart();
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("int", 7), 7);
}

TEST_F(StorageTest, OnlyTheNewestFewUnusableCopiesAreKeptInTheOrderTheyCame) {
    const auto path = UserFolderPath() / "file";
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
    EXPECT_EQ(copies(), (Copies{{"file.unusable", "3"},
                                {"file.unusable2", "4"},
                                {"file.unusable3", "5"},
                                {"file.unusable4", "6"}}));

    // A pile left by an older game is cut down too, and what only looks like a copy stays.
    for (const char* name : {"file.unusable9", "file.unusable12", "file.unusable07", "file.unusable-notes"})
        StoredFile::Replace(UserFolderPath() / name, name);
    StoredFile::Replace(path, "7");
    EXPECT_EQ(StoredFile::SetAside(path), UserFolderPath() / "file.unusable4");
    EXPECT_EQ(copies(), (Copies{{"file.unusable", "6"},
                                {"file.unusable2", "file.unusable9"},
                                {"file.unusable3", "file.unusable12"},
                                {"file.unusable4", "7"},
                                {"file.unusable07", "file.unusable07"},
                                {"file.unusable-notes", "file.unusable-notes"}}));
}

TEST_F(StorageTest, AnUnusableFileThatCannotBeMovedAsideIsNeverWritten) {
    UserFile file("/proc/self/comm");
    EXPECT_FALSE(file.Load([](const std::string&) -> int { throw DataError("refused"); }));
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("/proc/self/comm"),
                                                    testing::HasSubstr("cannot be moved aside"))));
    // Written, it would throw: nothing can be made beside it.
    EXPECT_NO_THROW(file.Write("changed"));
}

TEST_F(StorageTest, ASealedFileOpensOnlyWholeAndWithItsPassword) {
    const auto path = UserFolderPath() / "save";
    SaveFile file(path, "secret");
    file.Set("Level", 12);
    file.Write();
    const std::string sealed = *StoredFile::Read(path);
    file.Write();
    EXPECT_NE(StoredFile::Read(path), sealed) << "the nonce was used twice";
    EXPECT_EQ(sealed.find("Level"), sealed.npos);

    file.Load();
    EXPECT_EQ(*file.Find("Level"), Json(12));
    EXPECT_THROW(SaveFile(path, "other").Load(), DataError);
    EXPECT_THROW(SaveFile(path, std::nullopt).Load(), DataError);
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
