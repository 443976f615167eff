#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/render/gl/Objects.h"

namespace kavrel {

class DrawList;
struct AssetFile;

/// A picture for shaders: an SVG, a PNG, or baked poses (.animMap). It is read when it is first drawn.
class Texture : public Asset {
public:
    static void Import(Texture& texture, const AssetFile& file);

    virtual const gl::Texture& Gpu() const;
    int Width() const { return Gpu().Width(); }
    int Height() const { return Gpu().Height(); }

private:
    std::filesystem::path m_file;
    mutable std::unique_ptr<gl::Texture> m_gpu;
};

/// A texture that a camera draws into. It is clear until then.
class RenderTexture final : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);
    RenderTexture();
    ~RenderTexture() override;

    const gl::Texture& Gpu() const override { return Target().GetTexture(); }
    Vector2 Size() const { return {width, height}; }
    Bitmap Read();

    int width = 256;
    int height = 256;
    int samples = 4;

private:
    friend class Rendering;
    const gl::Target& Target() const;
    void DrawWaiting();

    mutable std::unique_ptr<gl::Target> m_target;
    /// What a camera last asked for. It waits here until a frame with pixels needs it.
    std::unique_ptr<DrawList> m_waiting;
    bool m_isWaiting = false;
};

}  // namespace kavrel
