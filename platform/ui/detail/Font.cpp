/*
 * Turns characters into metrics and signed distance fields with FreeType. Faces opens the fonts
 * when they are first needed and falls back from the main face to the Chinese one. Measure and
 * Render both load the glyph and take its box from FieldBox, so the quad and the field agree.
 * Render then rasterises the outline at three times the field's resolution, works out distances to
 * ink and to blank, and keeps one value per texel. The loaded glyph is shared state, so each
 * caller finishes with it before the next load.
 */
#include "platform/ui/detail/Font.h"

#include <span>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/base/Json.h"
#include "platform/ui/detail/FontFiles.h"

namespace kavrel::detail {
namespace {

// An odd number gives each texel a pixel exactly in its middle, at index 1 of 3, where the
// distances are sampled.
constexpr int kOversampling = 3;
constexpr int kRasterEm = static_cast<int>(Font::kPixelsPerEm) * kOversampling;
/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerTexel = 64 * kOversampling;
// An em is 48 * 3 = 144 pixels here, or 9216 FreeType units, so an advance of 4608 is half an em.
constexpr int kUnitsPerEm = 64 * kRasterEm;
/// The Chinese face comes in one light weight.
constexpr int kChineseBoldness = kUnitsPerEm / 30;
// Marks a pixel without any coverage. It is far above any real squared distance, yet finite, so
// Relax can add to it.
constexpr float kFar = 1e9f;

class Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&m_library)) throw DataError("The text renderer could not start.");
    }
    // This also frees the faces that were opened from the library.
    ~Faces() { FT_Done_FreeType(m_library); }

    FT_Face Main() { return m_main ? m_main : m_main = Open(MainFontFile()); }

    /// Null when no face has the character. Loading another one invalidates it.
    FT_GlyphSlot Load(char32_t code) {
        if (FT_GlyphSlot slot = Load(Main(), code)) return slot;
        if (!m_chinese) m_chinese = Open(ChineseFontFile());
        FT_GlyphSlot slot = Load(m_chinese, code);
        if (slot) {
            // Each load fetches the outline anew, so the added weight does not build up. The
            // advance grows by the same amount to keep the spacing.
            FT_Outline_Embolden(&slot->outline, kChineseBoldness);
            slot->advance.x += kChineseBoldness;
        }
        return slot;
    }

    /// One byte of coverage per pixel of the box, which is in field texels.
    std::vector<uint8_t> Rasterise(FT_Outline& outline, FT_BBox box) {
        FT_Bitmap bitmap{};
        bitmap.width = (box.xMax - box.xMin) * kOversampling;
        bitmap.rows = (box.yMax - box.yMin) * kOversampling;
        std::vector<uint8_t> coverage(bitmap.width * bitmap.rows);
        // A positive pitch makes FreeType write the top row first, the order that DistanceField
        // promises.
        bitmap.pitch = static_cast<int>(bitmap.width);
        bitmap.buffer = coverage.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        // Moves the box's lower left corner to the bitmap's origin. This changes the slot's own
        // outline, so the box has to be measured before and the outline not used again until the
        // next load.
        FT_Outline_Translate(&outline, -box.xMin * kUnitsPerTexel, -box.yMin * kUnitsPerTexel);
        FT_Outline_Get_Bitmap(m_library, &outline, &bitmap);
        return coverage;
    }

private:
    FT_Face Open(const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, file.c_str(), 0, &face)) throw DataError("Cannot read the font " + file);
        FT_Set_Pixel_Sizes(face, 0, kRasterEm);
        return face;
    }

    static FT_GlyphSlot Load(FT_Face face, char32_t code) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means that the face lacks the character, and FT_Load_Glyph returns 0 on success.
        // Embedded bitmaps are refused because the callers work on the outline.
        return index && !FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ? face->glyph
                                                                                            : nullptr;
    }

    FT_Library m_library = nullptr;
    FT_Face m_main = nullptr;
    FT_Face m_chinese = nullptr;
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

// Rounds outwards to whole texels and adds the spread on each side: ink from 100 to 2000 units is
// 0.52 to 10.4 texels, so the box runs from -10 to 21.
FT_BBox FieldBox(const FT_Outline& outline) {
    FT_BBox ink;
    FT_Outline_Get_CBox(&outline, &ink);
    const auto texels = [](FT_Pos units) { return static_cast<float>(units) / kUnitsPerTexel; };
    return {FloorToInt(texels(ink.xMin)) - Font::kSpreadPixels,
            FloorToInt(texels(ink.yMin)) - Font::kSpreadPixels,
            CeilToInt(texels(ink.xMax)) + Font::kSpreadPixels,
            CeilToInt(texels(ink.yMax)) + Font::kSpreadPixels};
}

/// Lowers each squared distance along one row or column to what its neighbours within reach offer.
void Relax(std::span<float> grid, int first, int stride, int count, std::vector<float>& line) {
    // One texel more than the spread, 33 pixels in all. Ink farther away than that is not looked
    // for.
    constexpr int kReach = (Font::kSpreadPixels + 1) * kOversampling;
    line.resize(count);
    // Works from a copy, so that results already written to the grid do not feed into later ones.
    for (int i = 0; i < count; ++i) line[i] = grid[first + i * stride];
    for (int i = kOversampling / 2; i < count; i += kOversampling) {
        float best = line[i];
        for (int j = std::max(i - kReach, 0); j <= std::min(i + kReach, count - 1); ++j) {
            best = std::min(best, line[j] + static_cast<float>((i - j) * (i - j)));
        }
        grid[first + i * stride] = best;
    }
}

/// Squared distances to the ink, or to the blank. Only the pixels in the middle of a texel are worked out.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, int width, int height, bool toInk) {
    std::vector<float> grid;
    for (uint8_t ink : coverage) {
        const float covered = static_cast<float>(toInk ? ink : 255 - ink) / 255;
        // The outline is taken to run where coverage is one half. A pixel covered by a quarter is
        // thus 0.25 pixels away, which squares to 0.0625, and one covered by half or more is at 0.
        const float gap = std::max(0.5f - covered, 0.0f);
        grid.push_back(covered > 0 ? gap * gap : kFar);
    }
    std::vector<float> line;
    // Squared distances split by axis, so two passes do. With the nearest ink 4 rows and 3 columns
    // away, the columns give 16 and the rows add 9, making 25. The columns come first and fill
    // just the middle rows, which are the ones that the second pass reads.
    for (int x = 0; x < width; ++x) Relax(grid, x, width, height, line);
    for (int y = kOversampling / 2; y < height; y += kOversampling) Relax(grid, y * width, 1, width, line);
    return grid;
}

}  // namespace

const Glyph& Font::Measure(char32_t code) {
    // References into an unordered_map survive its growth, so those handed out stay good.
    // Characters without a glyph are remembered too, with no advance.
    static std::unordered_map<char32_t, Glyph> glyphs;
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    Glyph glyph{code};
    if (const FT_GlyphSlot slot = TheFaces().Load(code)) {
        glyph.advance = static_cast<float>(slot->advance.x) / kUnitsPerEm;
        const FT_BBox box = FieldBox(slot->outline);
        // A space has an advance but no points, and its box stays empty.
        if (slot->outline.n_points > 0) {
            glyph.box = {box.xMin / kPixelsPerEm, box.yMin / kPixelsPerEm,
                         (box.xMax - box.xMin) / kPixelsPerEm, (box.yMax - box.yMin) / kPixelsPerEm};
        }
    }
    return glyphs[code] = glyph;
}

// Both characters are looked up in the main face, even if one of them is drawn from the Chinese
// face.
float Font::Kerning(char32_t left, char32_t right) {
    const FT_Face face = TheFaces().Main();
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED,
                   &kerning);
    return static_cast<float>(kerning.x) / kUnitsPerEm;
}

DistanceField Font::Render(char32_t code) {
    const FT_GlyphSlot slot = TheFaces().Load(code);
    if (!slot) return {};
    const FT_BBox box = FieldBox(slot->outline);
    DistanceField field{static_cast<int>(box.xMax - box.xMin), static_cast<int>(box.yMax - box.yMin)};
    const int width = field.width * kOversampling;
    const int height = field.height * kOversampling;
    const std::vector<uint8_t> coverage = TheFaces().Rasterise(slot->outline, box);
    const std::vector<float> outside = SquaredDistances(coverage, width, height, true);
    const std::vector<float> inside = SquaredDistances(coverage, width, height, false);
    for (int y = kOversampling / 2; y < height; y += kOversampling) {
        for (int x = kOversampling / 2; x < width; x += kOversampling) {
            // Positive within the ink, where the distance to the blank counts, and negative
            // outside. Five texels inside gives 128 + 63.75.
            const float texels =
                (std::sqrt(inside[y * width + x]) - std::sqrt(outside[y * width + x])) / kOversampling;
            field.distances.push_back(ToInt<uint8_t>(128 + 127.5f * texels / kSpreadPixels));
        }
    }
    return field;
}

}  // namespace kavrel::detail
