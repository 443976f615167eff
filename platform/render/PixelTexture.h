#pragma once

#include "platform/render/Texture.h"

namespace kavrel {

/// A texture that code has painted. Make one with `Assets::Create`.
class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Bitmap pixels) : m_pixels(std::move(pixels)) {}

    const gl::Texture& Gpu() const override {
        if (!m_uploaded) m_uploaded = std::make_unique<gl::Texture>(m_pixels, gl::Filter::Linear);
        return *m_uploaded;
    }

private:
    Bitmap m_pixels;
    mutable std::unique_ptr<gl::Texture> m_uploaded;
};

}  // namespace kavrel
