/*
 * Packs letters and sprites into one texture, drawing each on first request and remembering its
 * place. A miss in Letter, Picture or White goes through Add, which finds room on a shelf, writes
 * the pixels and returns texture coordinates. When there is no room, StartAfresh empties
 * everything, so a caller holding coordinates has to compare Generation and ask again if it
 * changed.
 */
#include "platform/ui/detail/Atlas.h"

#include <utility>

#include "platform/base/Json.h"
#include "platform/ui/detail/Font.h"

namespace kavrel::detail {
namespace {

constexpr int kLargestSize = 4096;

}  // namespace

Rect Atlas::Letter(char32_t code) {
    if (const auto known = m_letters.find(code); known != m_letters.end()) return known->second;
    const DistanceField field = Font::Render(code);
    Bitmap bitmap{field.width, field.height};
    // The field has its top row first and the bitmap its bottom row first, so y runs down.
    for (int y = field.height - 1; y >= 0; --y) {
        for (int x = 0; x < field.width; ++x)
            bitmap.pixels.push_back({.a = field.distances[y * field.width + x]});
    }
    const Rect place = Add(bitmap);
    return m_letters[code] = place;
}

Rect Atlas::Picture(const std::string& file, int level) {
    if (const auto known = m_pictures.find(file);
        known != m_pictures.end() && known->second.contains(level)) {
        return known->second[level];
    }
    const Rect place = Add(Bitmap::Load(file, std::ldexp(1.0f, level)));
    return m_pictures[file][level] = place;
}

Rect Atlas::White() {
    if (!m_white) m_white = Add({1, 1, {Color32::From(kWhite)}});
    return *m_white;
}

const gl::Texture& Atlas::GetTexture() {
    if (!m_texture) m_texture = std::make_unique<gl::Texture>(m_size, m_size, gl::Format::Rgba8, nullptr);
    return *m_texture;
}

Rect Atlas::Add(const Bitmap& bitmap) {
    // A rim of repeated pixels keeps the neighbours from bleeding in.
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    for (int y = -1; y <= bitmap.height; ++y) {
        for (int x = -1; x <= bitmap.width; ++x) {
            rimmed.pixels.push_back(bitmap.At(Clamp(x, 0, bitmap.width - 1), Clamp(y, 0, bitmap.height - 1)));
        }
    }
    // This first call may already open the shelf, and the second then finds that same one, still
    // with room.
    if (!ShelfFor(rimmed.width, rimmed.height)) StartAfresh();
    Shelf* shelf = ShelfFor(rimmed.width, rimmed.height);
    if (!shelf) throw DataError("A sprite is too large to draw.");

    GetTexture();
    const int x = std::exchange(shelf->used, shelf->used + rimmed.width);
    m_texture->Write(x, shelf->y, rimmed.width, rimmed.height, rimmed.pixels.data());
    // The place leaves out the rim: a sprite at the start of the first shelf begins at texel (1,
    // 1).
    const Vector4 place =
        Vector4(x + 1, shelf->y + 1, bitmap.width, bitmap.height) / static_cast<float>(m_size);
    return {place.x, place.y, place.z, place.w};
}

// A shelf may be somewhat taller than the sprite: 40 rows go on shelves of 40 to 68. Failing that,
// a new shelf opens after the last one, and null means that it would not fit.
Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : m_shelves) {
        if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= m_size)
            return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + height > m_size || width > m_size) return nullptr;
    return &m_shelves.emplace_back(Shelf{top, height, 0});
}

void Atlas::StartAfresh() {
    // The size goes from 2048 to 4096 and stays there, so later starts only empty the atlas.
    m_size = std::min(m_size * 2, kLargestSize);
    ++m_generation;
    m_texture.reset();
    m_shelves.clear();
    m_letters.clear();
    m_pictures.clear();
    m_white.reset();
}

}  // namespace kavrel::detail
