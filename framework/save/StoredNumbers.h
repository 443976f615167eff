#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Math.h"

namespace kavrel {
class Json;
class TypeInfo;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// The most that a stored count, time or amount of money may hold once read: a billion levels, wins or
/// seconds (31 years), which no player reaches. It is under half the int's limit, so that the sum of two such
/// numbers cannot overflow, and the game prints any amount up to it.
inline constexpr int kStoredCountLimit = 1'000'000'000;

/// A count or a time read from a stored file, brought into [low, kStoredCountLimit].
constexpr int StoredCount(int64_t value, int low = 0) {
    return static_cast<int>(std::clamp<int64_t>(value, low, kStoredCountLimit));
}

/// An amount of money read from a stored file, brought into [0, kStoredCountLimit]; what is not a number
/// becomes 0.
constexpr float StoredAmount(double value) {
    return value > 0 ? static_cast<float>(std::min<double>(value, kStoredCountLimit)) : 0;
}

/// Put on an int field of a stored record, as its `Describe` lists it: once the field is read from a file it
/// is brought into [low, kStoredCountLimit], and to at most `highest()` when that is given. A save can be
/// made by hand, so it may hold any number.
struct StoredRange {
    int low = 0;
    /// A tuned maximum, read as the file is.
    int (*highest)() = nullptr;

    int Apply(int64_t value) const {
        return StoredCount(highest ? std::min<int64_t>(value, highest()) : value, low);
    }
};

/// Brings each field of `record`, a `type`, that `read` named and that has a StoredRange into that range.
void KeepInStoredRange(const TypeInfo& type, const Json& read, void* record);

/// A total of whole seconds with these added, stopping at the int's limit.
inline int AddSeconds(int total, float seconds) {
    return ToInt(total + static_cast<double>(RoundToInt(seconds)));
}

}  // namespace kavrel::inline NarvLib
