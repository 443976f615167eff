#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace kavrel {

/// A regular expression that runs in linear time, so it is safe on text from outside.
class Pattern {
public:
    /// The whole match, then each group. They point into the searched text; an unused group is empty.
    using Match = std::vector<std::string_view>;

    /// Throws std::invalid_argument on a malformed expression.
    explicit Pattern(std::string_view expression);
    ~Pattern();

    /// The first match anywhere in `text`.
    std::optional<Match> Find(std::string_view text) const { return FindFrom(text, 0); }
    std::vector<Match> FindAll(std::string_view text) const;
    bool Matches(std::string_view text) const { return Find(text).has_value(); }
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& with) const;

private:
    std::optional<Match> FindFrom(std::string_view text, size_t start) const;

    std::unique_ptr<re2::RE2> m_expression;
};

}  // namespace kavrel
