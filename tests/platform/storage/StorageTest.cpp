#include <csignal>

#include <sys/resource.h>

#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredFile.h"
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
