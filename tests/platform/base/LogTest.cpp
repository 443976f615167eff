/*
 * Logs lines of three severities and compares what reaches standard error with what a listener
 * hears.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace kavrel {
namespace {

TEST(LogTest, TheTerminalShowsFromItsSeverityUpWhileListenersHearEverything) {
    std::vector<std::string> heard;
    const Log::Listener listener([&](Severity, std::string_view line) { heard.emplace_back(line); });
    // Only the difference is checked later, so errors logged earlier in the same process do not
    // disturb the result.
    const int errorsBefore = Log::ErrorCount();

    testing::internal::CaptureStderr();
    Log::SetTerminalSeverity(Severity::Warning);
    Log::Info("ads are ready");
    Log::Warning("no sound card");
    Log::Error("a save failed");
    // Lowers the threshold again while stderr is still captured, which shows that the change takes
    // effect at once and leaves Info lines visible for later tests.
    Log::SetTerminalSeverity(Severity::Info);
    Log::Info("back to everything");
    const std::string terminal = testing::internal::GetCapturedStderr();

    EXPECT_EQ(terminal, "[warning] no sound card\n[error] a save failed\n[info] back to everything\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"ads are ready", "no sound card", "a save failed",
                                               "back to everything"}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace kavrel
