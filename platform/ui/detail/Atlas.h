#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/gl/Objects.h"

namespace kavrel::detail {

/// The one texture that sprites and letters are drawn from, filled as they are first shown.
/// When it runs out of room it starts afresh, and every place given out before is void.
class Atlas {
public:
    /// These give texture coordinates.
    Rect Letter(char32_t code);
    /// An SVG is drawn at 2 to the power of `level` times its own size.
    Rect Picture(const std::string& file, int level);
    Rect White();

    /// Changes with each fresh start.
    int Generation() const { return m_generation; }
    const gl::Texture& GetTexture();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Rect Add(const Bitmap& bitmap);
    Shelf* ShelfFor(int width, int height);
    void StartAfresh();

    std::unique_ptr<gl::Texture> m_texture;
    int m_size = 2048;
    int m_generation = 0;
    std::vector<Shelf> m_shelves;
    std::unordered_map<char32_t, Rect> m_letters;
    std::unordered_map<std::string, std::map<int, Rect>> m_pictures;
    std::optional<Rect> m_white;
};

}  // namespace kavrel::detail
