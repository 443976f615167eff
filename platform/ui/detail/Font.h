#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"

namespace kavrel::detail {

/// Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
    char32_t code = 0;
    float advance = 0;
    /// Where the glyph's distance field lies: its ink and a margin for outlines. Empty without ink.
    Rect box;
};

/// Signed distances, top row first: 128 on the outline, and 0 at `Font::kSpread` outside it.
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> distances;
};

/// The game's typeface, with the Chinese one behind it. A character that neither has takes no room.
class Font {
public:
    static constexpr float kPixelsPerEm = 48;
    static constexpr int kSpreadPixels = 10;
    static constexpr float kSpread = kSpreadPixels / kPixelsPerEm;
    /// Lines are centred on their capitals, which is what looks centred on a button.
    static constexpr float kCapHeight = 0.72f;
    static constexpr float kLineHeight = 1.15f;

    /// The reference lasts for the run.
    static const Glyph& Measure(char32_t code);
    static float Kerning(char32_t left, char32_t right);
    static DistanceField Render(char32_t code);
};

}  // namespace kavrel::detail
