#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Color.h"

namespace kavrel {

/// Four bytes of colour, as textures and vertices hold them.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Color32 From(Color c) {
        const auto byte = [](float value) { return ToInt<uint8_t>(value * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return Color(r, g, b, a) * (1.f / 255); }
    bool operator==(const Color32&) const = default;
};

/// Pixels in memory, bottom row first, with colour premultiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// Reads a PNG, or draws an SVG at `svgScale` times its own size. Throws a DataError.
    static Bitmap Load(const std::filesystem::path& file, float svgScale = 1);
    /// Throws std::runtime_error.
    void SavePng(const std::filesystem::path& file) const;

    Color32 At(int x, int y) const { return pixels.at(static_cast<size_t>(y * width + x)); }
};

}  // namespace kavrel
