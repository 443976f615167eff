/*
 * Trims, splits, compares and replaces text, and converts between UTF-8 and code points. The
 * functions share no mutable state. Trim and Split return views into their argument, which must
 * outlive them, while the others build new values. Decoding repeatedly takes one code point off
 * the front of a shrinking view.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <bit>

namespace kavrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// Needs non-empty text and removes at least one byte, so DecodeUtf8 always finishes. The count of
// leading ones gives the sequence length: E2 82 AC has three, and its payload bits join to U+20AC.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without a lead, and no sequence is longer
    // than four bytes.
    if (length == 1 || length > 4) return kReplacement;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read afresh: E2 41 gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= 0x10FFFF ? point : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Text with n separators gives n + 1 pieces, so "a,,b" gives "a", "" and "b", and empty text
    // gives one empty piece.
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it is ruled out first. Inserted text is not
    // searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t point : text) {
        // Counts the continuation bytes: U+20AC passes two of the thresholds, so it gets lead E0 |
        // 2 and then 82 and AC.
        const int tail = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        bytes += static_cast<char>(kLeads[tail] | point >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return bytes;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return {};
}

}  // namespace kavrel
