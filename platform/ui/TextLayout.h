#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace kavrel {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vector2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Sets rich text in lines. It knows <b>, <i>, <color=...>, <size=...> (in units or percent), <bounce> and
/// <br>; anything else in angle brackets is plain text. Its buffers are reused.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
        bool bounces = false;
        /// On the baseline; set by `Place`.
        Vector2 pen{};
    };

    void Parse(std::string_view text, float size);
    /// Breaks lines at `maxWidth`, with every size multiplied by `scale`, and returns the room taken.
    Vector2 Break(float maxWidth, float scale, float lineSpacing);
    /// Whether the last `Break` had to cut a word in two.
    bool CutAWord() const { return m_cutAWord; }
    /// Positions the letters of the last `Break`.
    void Place(Rect area, Alignment alignment);

    std::span<const Letter> Letters() const { return m_letters; }
    float Scale() const { return m_scale; }

    /// Of one character, in ems; 0 when no font has it.
    static float Advance(char32_t code);

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;
    };

    bool ApplyTag(std::string_view tag);
    float Step(size_t index) const;
    bool CanBreakBefore(size_t index) const;
    size_t LineEnd(size_t begin, float maxWidth);
    Line MeasureLine(size_t begin, size_t end) const;

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    Letter m_style;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    float m_scale = 1;
    float m_lineSpacing = 1;
    float m_height = 0;
    bool m_cutAWord = false;
};

}  // namespace kavrel
