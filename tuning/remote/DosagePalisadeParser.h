#pragma once

#include <functional>
#include <optional>

#include "platform/base/Json.h"
#include "tuning/values/AnyValue.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// One remote variable, read into the contents of a tuned value.
struct DosagePalisadeValue {
    /// Throws on a missing value and on an integer beyond 32 bits.
    explicit DosagePalisadeValue(const Json& source);

    DosedValueType valueType = DosedValueType::Single;
    /// Empty when the value could not be read; the reason is in the log.
    Entries data;
};

/// The text forms of remote values. docs/tuning.md gives the grammar.
class DosagePalisadeParser {
public:
    using PairHandler = std::function<void(const std::string& name, DosagePalisadeValue value)>;

    /// Hands over each `name=value` pair as it is read. False at the first fault in the format.
    static bool ParseSetup(std::string_view text, const PairHandler& onPair);
    /// A value, a list or a curve. Empty, with a logged error, when the text matches no rule, an item of a
    /// list or curve included, or when an item is of another type than the first and cannot be widened to it.
    static Entries Parse(std::string_view text, DosedValueType& form);
    static std::optional<AnyValue> ParseValue(std::string_view text);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
