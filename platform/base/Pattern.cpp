/*
 * Compiles an expression with RE2 and searches text with it. FindFrom does the searching, FindAll
 * repeats it from the end of the previous match, and Replace rebuilds the text around what FindAll
 * returns. Matches are views, so the searched text must outlive them.
 */
#include "platform/base/Pattern.h"

#include <algorithm>
#include <stdexcept>

#include <re2/re2.h>

namespace kavrel {

Pattern::Pattern(std::string_view expression)
    : m_expression(std::make_unique<RE2>(std::string(expression), RE2::Quiet)) {
    if (!m_expression->ok()) throw std::invalid_argument(m_expression->error());
}

// Defined here because the header only declares RE2, and unique_ptr needs the complete type to
// delete it.
Pattern::~Pattern() = default;

std::optional<Pattern::Match> Pattern::FindFrom(std::string_view text, size_t start) const {
    const int count = m_expression->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(count);
    // Passes the whole text plus an offset, not a substring, so that anchors and word boundaries
    // still see what precedes `start`.
    if (!m_expression->Match({text.data(), text.size()}, start, text.size(), RE2::UNANCHORED, groups.data(),
                             count)) {
        return std::nullopt;
    }
    Match match;
    for (const re2::StringPiece& group : groups) match.emplace_back(group.data(), group.size());
    return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    for (size_t start = 0; start <= text.size();) {
        std::optional<Match> match = FindFrom(text, start);
        if (!match) break;
        const std::string_view whole = match->front();
        // An empty match moves on by one byte, or the loop would find it again forever.
        start = whole.data() - text.data() + std::max<size_t>(whole.size(), 1);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const Match&)>& with) const {
    std::string result;
    size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        const size_t start = match[0].data() - text.data();
        result.append(text.substr(copied, start - copied)).append(with(match));
        copied = start + match[0].size();
    }
    return result.append(text.substr(copied));
}

}  // namespace kavrel
