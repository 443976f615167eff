/*
 * Keeps a texture as a file path until its pixels are first asked for, then loads and caches the
 * GPU copy. A render texture holds a waiting draw list instead. DrawWaiting draws that list on a
 * shared easel of the same size and copies the result into the texture's own target, and Read does
 * this first so that it returns finished pixels.
 */
#include "platform/render/Texture.h"

#include <cstring>

#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {
namespace {

/// Two sizes, then a row for each frame with the three rows of each joint's matrix, in glTF's space.
std::unique_ptr<gl::Texture> LoadBakedPoses(const std::filesystem::path& file) {
    const std::string bytes = AssetFile{.onDisk = file}.ReadAll();
    uint32_t size[2] = {};
    if (bytes.size() >= sizeof size) std::memcpy(size, bytes.data(), sizeof size);
    const uint64_t count = uint64_t{size[0]} * size[1];
    // A file shorter than the two sizes leaves them zero, so the count test stops it before the
    // subtraction could wrap. A file of 6 by 2 texels must have 8 + 12 * 16 = 200 bytes.
    if (count == 0 || size[0] % 3 != 0 || count != (bytes.size() - sizeof size) / sizeof(Vector4)) {
        throw DataError(file.string() + " holds no baked poses");
    }
    std::vector<Vector4> texels(count);
    std::memcpy(texels.data(), bytes.data() + sizeof size, count * sizeof(Vector4));
    // The width is a multiple of 3, so i % 3 is the matrix row. The signs match a mirror in x on
    // both sides of the matrix.
    for (size_t i = 0; i < count; ++i)
        texels[i] *= i % 3 == 0 ? Vector4(1, -1, -1, -1) : Vector4(-1, 1, 1, 1);
    return std::make_unique<gl::Texture>(size[0], size[1], gl::Format::Rgba32F, texels.data(),
                                         gl::Filter::Nearest);
}

}  // namespace

void Texture::Import(Texture& texture, const AssetFile& file) { texture.m_file = file.onDisk; }

const gl::Texture& Texture::Gpu() const {
    if (m_gpu) return *m_gpu;
    m_gpu = m_file.extension() == ".animMap" ? LoadBakedPoses(m_file)
                                             : std::make_unique<gl::Texture>(Bitmap::Load(m_file));
    return *m_gpu;
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height)
        .Field("samples", &RenderTexture::samples);
}

RenderTexture::RenderTexture() : m_waiting(std::make_unique<DrawList>()) {}
RenderTexture::~RenderTexture() = default;

const gl::Target& RenderTexture::Target() const {
    if (!m_target) m_target = std::make_unique<gl::Target>(width, height, false, 1);
    return *m_target;
}

void RenderTexture::DrawWaiting() {
    if (!std::exchange(m_isWaiting, false)) return;
    const gl::Target& easel = World::Get<Rendering>().Easel(width, height, samples);
    m_waiting->Draw(easel);
    easel.CopyTo(Target());
}

Bitmap RenderTexture::Read() {
    DrawWaiting();
    return Target().Read();
}

}  // namespace kavrel
