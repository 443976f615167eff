#pragma once

#include <iostream>

#include <gtest/gtest.h>

namespace kavrel {

/// Runs checks in a new process, for what can never be undone: a Java machine stays once it has started.
inline void InItsOwnProcess(void (*checks)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [checks] {
        checks();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
        std::_Exit(result.Failed());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace kavrel
