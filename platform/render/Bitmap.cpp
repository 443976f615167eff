/*
 * Loads image files into premultiplied, bottom-up pixels and writes such pixels back out as PNG.
 * Load and SavePng are inverses apart from rounding: both go through a 32-bit SDL surface, turn
 * the rows over with RowOf, and use Scaled to multiply colour by alpha on the way in and divide it
 * out on the way back.
 */
#include "platform/render/Bitmap.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/base/Json.h"

namespace kavrel {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Surface LoadSurface(const std::filesystem::path& file, float svgScale) {
    Surface surface(IMG_Load(file.c_str()));
    if (surface && svgScale != 1 && file.extension() == ".svg") {
        const Vector2 size = Vector2(surface->w, surface->h) * svgScale;
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        // Draws the vectors afresh at the wanted size, since enlarging the pixels of the first
        // load would blur them. That first load is still needed for the picture's own size.
        surface.reset(source ? IMG_LoadSizedSVG_RW(source, RoundToInt(size.x), RoundToInt(size.y)) : nullptr);
        if (source) SDL_RWclose(source);
    }
    // RGBA32 orders the bytes r, g, b, a in memory on every platform, which the cast to Color32 in
    // RowOf relies on.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw DataError(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return surface;
}

/// Surfaces hold their top row first.
Color32* RowOf(const Surface& surface, int y) {
    // Steps by pitch because SDL may pad a row beyond its pixels. With a height of 4, y = 0 gives
    // SDL's row 3.
    return reinterpret_cast<Color32*>(static_cast<char*>(surface->pixels) +
                                      (surface->h - 1 - y) * surface->pitch);
}

// Adding half the denominator rounds to the nearest value: 200 at alpha 128 is stored as 25727 /
// 255 = 100, and comes back as 25564 / 128 = 199.
Color32 Scaled(Color32 c, int numerator, int denominator) {
    const auto scale = [&](int value) {
        return static_cast<uint8_t>(std::min((value * numerator + denominator / 2) / denominator, 255));
    };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file, float svgScale) {
    const Surface surface = LoadSurface(file, svgScale);
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const Color32* row = RowOf(surface, y);
        for (int x = 0; x < bitmap.width; ++x) bitmap.pixels.push_back(Scaled(row[x], row[x].a, 255));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; surface && y < height; ++y) {
        Color32* row = RowOf(surface, y);
        // An alpha of 0 counts as 1 here, so that clear pixels don't divide by zero.
        for (int x = 0; x < width; ++x) row[x] = Scaled(At(x, y), 255, std::max<int>(At(x, y).a, 1));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace kavrel
