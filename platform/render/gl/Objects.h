#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/base/Geometry.h"
#include "platform/render/Bitmap.h"

// Thin owners of GL objects. Making one makes the context. Textures hold, and shaders put out, colour that is
// premultiplied by alpha; v = 0 is a texture's bottom row.
namespace kavrel::gl {

enum class Format { Rgba8, R8, Rgba32F };
enum class Filter { Nearest, Linear, Mipmaps };
enum class Wrap { Clamp, Repeat };

class Texture {
public:
    /// `pixels` are tightly packed rows, or null to leave the contents undefined.
    Texture(int width, int height, Format format, const void* pixels, Filter filter = Filter::Linear,
            Wrap wrap = Wrap::Clamp);
    explicit Texture(const Bitmap& bitmap, Filter filter = Filter::Mipmaps, Wrap wrap = Wrap::Clamp)
        : Texture(bitmap.width, bitmap.height, Format::Rgba8, bitmap.pixels.data(), filter, wrap) {}
    Texture(const Texture&) = delete;
    ~Texture();

    static const Texture& White();

    void Write(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0) const;
    /// Changes the wrap mode from now on.
    void Bind(int unit, Wrap wrap) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    friend class Target;
    unsigned m_id = 0;
    int m_width;
    int m_height;
    Format m_format;
    Filter m_filter;
    mutable Wrap m_wrap = Wrap::Repeat;
};

class Buffer {
public:
    enum class Kind { Vertices, Indices };

    explicit Buffer(Kind kind);
    Buffer(const Buffer&) = delete;
    ~Buffer();

    /// Replaces the whole contents. Draws already made keep the old ones.
    void Write(const void* bytes, size_t size);
    template <class Range>
    void Write(const Range& items) {
        Write(std::data(items), std::size(items) * sizeof(*std::data(items)));
    }

private:
    friend class VertexArray;
    unsigned m_id = 0;
    unsigned m_target;
};

/// One input of a vertex shader, found there by `layout(location = ...)`.
struct Attribute {
    enum Type { Float, UnitByte, Byte };  ///< A unit byte reads as 0 to 1, a plain one as 0 to 255.
    int location;
    int components;
    Type type;
    size_t offset;
};

enum class IndexType { UInt16, UInt32 };

/// Indexed triangles: the vertices, the indices and how to read them.
class VertexArray {
public:
    VertexArray(size_t vertexSize, std::initializer_list<Attribute> attributes,
                IndexType indexType = IndexType::UInt32);
    VertexArray(const VertexArray&) = delete;
    ~VertexArray();

    /// Feeds these attributes once per instance, starting `offset` bytes into the buffer.
    void SetInstances(const Buffer& buffer, size_t offset, size_t instanceSize,
                      std::span<const Attribute> attributes) const;
    /// Draws with the program in use.
    void Draw(size_t firstIndex, size_t indexCount, size_t instances = 1) const;

    Buffer vertices{Buffer::Kind::Vertices};
    Buffer indices{Buffer::Kind::Indices};

private:
    unsigned m_id = 0;
    IndexType m_indexType;
};

/// A colour texture to draw into. With depth, and with several samples a pixel, if asked for.
class Target {
public:
    Target(int width, int height, bool depth = false, int samples = 1);
    Target(const Target&) = delete;
    ~Target();

    /// Directs drawing here, over the whole area, with no scissor.
    void Bind() const;
    /// Resolves straight into a target of the same size that has one sample a pixel.
    void CopyTo(const Target& other) const;
    void CopyToWindow(int width, int height) const;
    Bitmap Read() const;

    const Texture& GetTexture() const { return m_texture; }
    int Width() const { return m_texture.Width(); }
    int Height() const { return m_texture.Height(); }

private:
    void Blit(unsigned to, int width, int height) const;

    Texture m_texture;
    unsigned m_textureFrame = 0;
    unsigned m_drawFrame = 0;
    unsigned m_attachments[2] = {};
};

enum class Blend { Opaque, Alpha, Additive, Multiply };
/// Front faces wind clockwise on the screen.
enum class Cull { Off, Back, Front };

/// The defaults suit flat things drawn on top.
struct State {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    bool depthTest = false;
    bool depthWrite = false;
    bool mirrored = false;  ///< Swaps front and back.

    void Apply() const;
};

/// In pixels from the bottom left of the bound target.
void SetScissor(const Rect& area);
void ClearScissor();
void ClearColor(Color color);
void ClearDepth();

/// Since the process started.
int64_t DrawCallCount();

}  // namespace kavrel::gl
