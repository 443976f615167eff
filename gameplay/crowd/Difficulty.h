#pragma once

#include <cstdint>
#include <span>

#include "platform/base/Math.h"

namespace kavrel {

/// From -1 to 1, given past outcomes (1 for a victory), oldest first. Recent ones weigh more, a run of equal
/// ones grows, and fewer than `minGames` cannot reach either end.
inline float DifficultyAfter(std::span<const uint8_t> history, int minGames, float seriesFactor) {
    const int count = static_cast<int>(history.size());
    const auto window = static_cast<float>(std::max(count, minGames));
    // The score of a full window of victories: the sum over k of (window - k + 1) / window * k.
    const float best = seriesFactor * (window + 1) * (window + 2) / 6;

    float score = 0;
    float series = 0;
    for (int i = count - 1; i >= 0; --i) {
        series = i + 1 < count && history[i] == history[i + 1] ? series + 1 : 1;
        score += (history[i] == 1 ? 1.0f : -1.0f) * seriesFactor * series * static_cast<float>(i + 1) /
                 static_cast<float>(count);
    }
    return best == 0 ? 0 : Clamp(score / best, -1, 1);
}

}  // namespace kavrel
