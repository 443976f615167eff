#include "meta/startup/CheckDevice.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

/// The draws of one frame, as the benchmark's report gives them.
std::optional<int> DrawsPerFrame(std::string_view report) {
    constexpr std::string_view kKey = "draw\u00A0times:\u00A0";
    const size_t at = report.find(kKey);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = report.substr(at + kKey.size());
    return ParseNumber<int>(rest.substr(0, rest.find(',')));
}

TEST(CheckDevice, WithNoWindowItStillTimesRealDrawing) {
    std::vector<int> reports;
    const Log::Listener listener([&](Severity, std::string_view line) {
        if (const auto draws = DrawsPerFrame(line)) reports.push_back(*draws);
    });
    Driver driver(DriverOptions{});
    driver.Run("lobby");

    ASSERT_EQ(reports.size(), 1);
    // Were nothing drawn, no batch would take a measurable time, and each frame would run the most batches.
    EXPECT_LT(reports[0], 100'000);
    EXPECT_GT(reports[0], 0);
    EXPECT_TRUE(CheckDevice::IsInitialized());
}

}  // namespace
}  // namespace kavrel
