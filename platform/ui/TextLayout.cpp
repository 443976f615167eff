/*
 * Turns tagged text into positioned letters in three passes that must run in order. `Parse` makes
 * a letter for each character with its style, `Break` groups the letters into lines of index
 * ranges and totals their height, and `Place` gives the letters their pens. `Break` may be
 * repeated with another width or scale without parsing again, because it leaves the letters
 * untouched; `Place` uses the lines, scale and height that the last `Break` stored.
 */
#include "platform/ui/TextLayout.h"

#include "platform/base/Text.h"
#include "platform/ui/detail/Font.h"

namespace kavrel {
namespace {

using detail::Font;

constexpr std::u32string_view kNeverStartsALine = U"，。！？：；、）》」”…%,.!?:;)";
constexpr std::u32string_view kNeverEndsALine = U"（《「“(";
constexpr size_t kLongestTag = 24;

// Everything from this code up counts, so Hangul and emoji also allow a break on either side.
bool IsIdeograph(char32_t code) { return code >= 0x2E80; }
bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // Only continuation bytes that are really there are taken, up to three. A broken sequence
    // still uses up one byte, so the loop in `Parse` moves on. `text` must not be empty.
    size_t length = 1;
    while (length < std::min<size_t>(text.size(), 4) && text[0] & 0x80 && (text[length] & 0xC0) == 0x80)
        ++length;
    // A short text decodes in place, without the heap.
    const char32_t code = DecodeUtf8(text.substr(0, length))[0];
    text.remove_prefix(length);
    return code;
}

// With a base of 32, "150%" gives 48 and "20" gives 20. Zero, negative and infinite sizes are
// refused, which leaves the tag as plain text.
std::optional<float> ParseSize(std::string_view text, float base) {
    const bool percent = text.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - percent));
    if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
    return percent ? base * *number / 100 : *number;
}

}  // namespace

void TextLayout::Parse(std::string_view text, float size) {
    m_letters.clear();
    m_colors.clear();
    // The base size stays at the bottom of the stack and is not popped, so `back()` is valid at
    // any time. Percentages refer to it, not to the enclosing tag.
    m_sizes.assign(1, size);
    m_style = {};
    while (!text.empty()) {
        const size_t close = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        Letter& letter = m_letters.emplace_back(m_style);
        letter.code = TakeCharacter(text);
        letter.size = m_sizes.back();
        if (!m_colors.empty()) letter.color = m_colors.back();
    }
}

bool TextLayout::ApplyTag(std::string_view tag) {
    const bool opens = !tag.starts_with('/');
    if (!opens) tag.remove_prefix(1);
    // Bold, italic and bounce are flags: one closing tag ends them however often they were opened.
    // Colors and sizes are stacks, so they nest.
    if (tag == "b") {
        m_style.bold = opens;
    } else if (tag == "i") {
        m_style.italic = opens;
    } else if (tag == "bounce") {
        m_style.bounces = opens;
    } else if (tag == "br") {
        m_letters.push_back({'\n', m_sizes.back()});
    } else if (!opens && tag == "color") {
        if (!m_colors.empty()) m_colors.pop_back();
    } else if (!opens && tag == "size") {
        if (m_sizes.size() > 1) m_sizes.pop_back();
    } else if (const auto color = tag.starts_with("color=") ? Color::FromHtml(tag.substr(6)) : std::nullopt) {
        m_colors.push_back(*color);
    } else if (const auto size =
                   tag.starts_with("size=") ? ParseSize(tag.substr(5), m_sizes[0]) : std::nullopt) {
        m_sizes.push_back(*size);
    } else {
        return false;
    }
    return true;
}

float TextLayout::Advance(char32_t code) { return code == '\n' ? 0 : Font::Measure(code).advance; }

// Kerning with the next letter counts towards this one. Measuring and placing both add up these
// steps, so a line's width agrees with its pens.
float TextLayout::Step(size_t index) const {
    const Letter& letter = m_letters[index];
    const float kerning =
        index + 1 < m_letters.size() ? Font::Kerning(letter.code, m_letters[index + 1].code) : 0;
    return (Advance(letter.code) + kerning) * letter.size * m_scale;
}

// `index` must be at least 1, as the letter before it is read.
bool TextLayout::CanBreakBefore(size_t index) const {
    const char32_t before = m_letters[index - 1].code;
    const char32_t after = m_letters[index].code;
    if (IsBlank(after) || kNeverStartsALine.find(after) != kNeverStartsALine.npos) return false;
    if (kNeverEndsALine.find(before) != kNeverEndsALine.npos) return false;
    return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

// Returns the index after the line's last letter. With steps of 10 and a `maxWidth` of 35, "ab cd"
// overflows at c and breaks after the space; at 15 it has no break to go back to, so it cuts after
// a.
size_t TextLayout::LineEnd(size_t begin, float maxWidth) {
    constexpr float kTolerance = 0.01f;
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < m_letters.size(); ++i) {
        if (m_letters[i].code == '\n') return i + 1;
        if (i > begin && CanBreakBefore(i)) lastBreak = i;
        width += Step(i);
        // The first letter is accepted however wide it is, or `Break` would never advance. Spaces
        // may hang over the edge.
        if (width <= maxWidth + kTolerance || i == begin || m_letters[i].code == ' ') continue;
        m_cutAWord |= lastBreak == begin;
        return lastBreak > begin ? lastBreak : i;
    }
    return m_letters.size();
}

TextLayout::Line TextLayout::MeasureLine(size_t begin, size_t end) const {
    Line line{begin, end, 0, 0};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += Step(i);
        // Trailing blanks don't widen the line, so they don't shift centered text, yet they count
        // for its height: that is how an empty line gets one.
        if (!IsBlank(m_letters[i].code)) line.width = pen;
        line.size = std::max(line.size, m_letters[i].size * m_scale);
    }
    return line;
}

Vector2 TextLayout::Break(float maxWidth, float scale, float lineSpacing) {
    m_lines.clear();
    m_scale = scale;
    m_lineSpacing = lineSpacing;
    m_cutAWord = false;
    m_height = 0;
    float width = 0;
    for (size_t begin = 0; begin < m_letters.size(); begin = m_lines.back().end) {
        const Line& line = m_lines.emplace_back(MeasureLine(begin, LineEnd(begin, maxWidth)));
        width = std::max(width, line.width);
        m_height += line.size * Font::kLineHeight * lineSpacing;
    }
    return {width, m_height};
}

void TextLayout::Place(Rect area, Alignment alignment) {
    const Vector2 fraction = FractionOf(alignment);
    // y points up. A text 40 high, centered in an area 100 high, has its top 70 above the area's
    // bottom, with 30 free on both sides. The baseline below is chosen so that capitals sit in the
    // middle of their line.
    float top = area.y + m_height + (area.height - m_height) * fraction.y;
    for (const Line& line : m_lines) {
        const float height = line.size * Font::kLineHeight * m_lineSpacing;
        Vector2 pen(area.x + (area.width - line.width) * fraction.x,
                    top - (height + line.size * Font::kCapHeight) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            m_letters[i].pen = pen;
            pen.x += Step(i);
        }
        top -= height;
    }
}

}  // namespace kavrel
