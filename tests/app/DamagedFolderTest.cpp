#include <fstream>

#include "kit/phone/NotificationCenter.h"
#include "platform/storage/StoredFile.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each of the files that the game keeps in the user folder.
class DamagedFolder : public testing::TestWithParam<const char*> {
protected:
    /// Starts the game, schedules a notification, buys in the points shop, plays for a moment, pauses and
    /// quits. Gives what it complained of.
    std::vector<std::string> PlayIn(const fs::path& folder, bool buys = true) {
        DriverOptions options{.level = 3, .quality = "high", .allowErrors = true};
        options.game.dataFolder = folder;
        Driver driver(options);
        Lanthorn::NotificationCenter::Schedule("a", "b", "icon", TimeSpan::FromHours(2), false);
        driver.Run("lobby");
        for (const char* line : {"tap WheelButton", "wait 0.5", "tap EnergySpin", "wait 0.2",
                                 "tap Buy_gun_power", "wait 0.3", "tap Continue", "wait 0.5", "lobby"}) {
            if (buys) driver.Run(line);
        }
        for (const char* line :
             {"autoplay aim 3", "expect survivors 5", "back", "wait 0.1", "pause", "resume"})
            driver.Run(line);
        driver.Finish();
        return errors.Take();
    }

    ErrorWatch errors;
    TemporaryFolder user;
};

TEST_P(DamagedFolder, IsSetAsideWithOneErrorAndAFreshFileTakesItsPlace) {
    EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
    const fs::path file = user.Path() / GetParam();
    const std::string good = StoredFile::Read(file).value();
    std::string flipped = good;
    flipped[0] ^= 0x10;

    // The last is a folder in the file's place, with this in it.
    const std::vector<std::string> damaged = {good.substr(0, good.size() / 2), flipped, "", "inside"};
    for (size_t copy = 1; copy <= damaged.size(); ++copy) {
        const std::string& bad = damaged[copy - 1];
        SCOPED_TRACE(copy < damaged.size() ? fmt::format("{} bytes", bad.size()) : "a folder");
        fs::remove(file);
        if (copy < damaged.size()) {
            std::ofstream(file, std::ios::binary) << bad;
        } else {
            fs::create_directory(file);
            std::ofstream(file / "note", std::ios::binary) << bad;
        }
        const fs::path aside =
            fmt::format("{}.unusable{}", file.string(), copy == 1 ? "" : std::to_string(copy));
        // One error, with the whole path and where the file is kept.
        EXPECT_THAT(PlayIn(user.Path()),
                    ElementsAre(testing::AllOf(HasSubstr(file.string() + " cannot be used"),
                                               testing::EndsWith("kept as " + aside.filename().string()))));

        EXPECT_EQ(StoredFile::Read(copy < damaged.size() ? aside : aside / "note"), bad);
        EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

TEST_P(DamagedFolder, WhatIsPlantedBesideItOrALinkToNothingInItsPlaceCostsOnlyAWarning) {
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Severity severity, std::string_view text) {
        if (severity == Severity::Warning && text.find(user.Path().string()) != text.npos)
            warnings.emplace_back(text);
    });
    EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
    const fs::path file = user.Path() / GetParam();
    const fs::path beside = file.string() + ".new";
    std::ofstream((fs::create_directory(beside), beside / "note"), std::ios::binary) << "inside";
    // Without the file, the game must make it anew beside the folder, and read it back in the next run.
    fs::remove(file);
    warnings.clear();
    EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
    // One a run; the driver reads the save once more as it sets the level.
    EXPECT_THAT(warnings, testing::AllOf(testing::Each(HasSubstr(beside.string())),
                                         testing::SizeIs(GetParam() == std::string("SaveData") ? 2 : 1)));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
    EXPECT_EQ(StoredFile::Read(beside / "note"), "inside");
    fs::remove_all(beside);

    TemporaryFolder elsewhere;
    const fs::path nowhere = elsewhere.Path() / "nothing";
    fs::remove(file);
    fs::create_symlink(nowhere, file);
    warnings.clear();
    EXPECT_THAT(PlayIn(user.Path()), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(testing::AllOf(HasSubstr(file.string()), HasSubstr(nowhere.string()))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFolder,
                         testing::Values("SaveData", "preferences.json", "_.data", "dosage_ua_setup.bin",
                                         "desktop-sdk.json", "notifications.json"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_F(DamagedFolder, TheGamePlaysWhereNothingCanBeWritten) {
    // Not even root can make a folder here.
    EXPECT_THAT(PlayIn("/proc/kavrel", false), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace kavrel
