#pragma once

#include <optional>

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace kavrel::Ovd::Scripts::Core {

/// `Format` for callers that may lack the pattern or a value: that is a warning, and gives an empty text.
class TextUtil {
public:
    using Pattern = std::optional<std::string_view>;

    static std::string Format(Pattern format, const std::optional<FormatValue>& first,
                              const std::optional<FormatValue>& second) {
        if (!format) return Refuse("Format is invalid.");
        return first && second ? kavrel::Format(*format, *first, *second) : Refuse("Args exits invalid.");
    }

    static std::string Format(Pattern format, std::optional<std::span<const FormatValue>> values) {
        if (!format) return Refuse("Format is invalid.");
        return values ? FormatValues(*format, *values) : Refuse("Args is invalid.");
    }

private:
    static std::string Refuse(std::string_view why) {
        Log::Write(Severity::Warning, why);
        return {};
    }
};

}  // namespace kavrel::Ovd::Scripts::Core
