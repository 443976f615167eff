#include <fstream>

#include "platform/storage/StoredFile.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

class DamagedFolder : public testing::TestWithParam<const char*> {
protected:
    /// Starts the game, plays for a moment, and saves every store. Gives what it complained of.
    std::vector<std::string> PlayIn(const fs::path& folder) {
        DriverOptions options{.quality = "high", .allowErrors = true};
        options.game.dataFolder = folder;
        Driver driver(options);
        for (const char* line : {"lobby", "autoplay aim 3", "expect survivors 5", "back", "wait 0.1"})
            driver.Run(line);
        driver.Finish();
        return errors.Take();
    }

    ErrorWatch errors;
    TemporaryFolder user;
};

TEST_P(DamagedFolder, TheGameSaysSoPlaysAndWritesAGoodFile) {
    EXPECT_THAT(PlayIn(user.Path()), testing::IsEmpty());
    const fs::path file = user.Path() / GetParam();
    const std::string good = StoredFile::Read(file).value();
    std::string flipped = good;
    flipped[0] ^= 0x10;

    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), flipped}) {
        std::ofstream(file, std::ios::binary) << bad;
        EXPECT_THAT(PlayIn(user.Path()), testing::SizeIs(1)) << bad.size() << " bytes";
    }
    EXPECT_THAT(PlayIn(user.Path()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DamagedFolder,
                         testing::Values("SaveData", "preferences.json", "_.data", "dosage_ua_setup.bin"));

TEST_F(DamagedFolder, TheGamePlaysWhereNothingCanBeWritten) {
    // Not even root can make a folder here.
    EXPECT_THAT(PlayIn("/proc/kavrel"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace kavrel
