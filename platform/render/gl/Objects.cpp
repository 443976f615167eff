/*
 * Wraps GL textures, buffers, vertex arrays and framebuffers in owning objects, and sets the
 * blend, cull, depth and scissor state for draws. Textures and buffers ensure the context when
 * they are made, and destructors call GL only while it exists, so objects may outlive it. A target
 * draws into one framebuffer and keeps its finished pixels in a texture, which may belong to a
 * second one. Colours are handled with alpha already multiplied in, both when clearing and when
 * blending.
 */
#include "platform/render/gl/Objects.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/Context.h"

namespace kavrel::gl {
namespace {

/// No shader reads this unit, so filling a texture never unbinds one that a draw is about to use.
constexpr int kUploadUnit = 15;

// Counts calls, not objects: one instanced draw adds 1 however many instances it has.
int64_t g_drawCalls = 0;

struct PixelLayout {
    GLint storage;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(Format format) {
    if (format == Format::R8) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Format::Rgba32F) return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void Point(const Attribute& attribute, size_t stride, size_t base, GLuint divisor) {
    glEnableVertexAttribArray(attribute.location);
    // Unit bytes are normalized, so 255 reaches the shader as 1.0. Other bytes arrive as floats
    // from 0 to 255. The call also ties the attribute to the buffer now bound to GL_ARRAY_BUFFER,
    // so callers bind theirs first.
    glVertexAttribPointer(attribute.location, attribute.components,
                          attribute.type == Attribute::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == Attribute::UnitByte, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(base + attribute.offset));
    glVertexAttribDivisor(attribute.location, divisor);
}

GLuint NewFrame() {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    // Leaves the new framebuffer bound, which is where the attachments made next will go.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return frame;
}

GLuint Attach(GLenum attachment, GLenum storage, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asks for 0 samples instead of 1, to match a plain texture in the same framebuffer; GL needs
    // equal sample counts on all attachments.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

Texture::Texture(int width, int height, Format format, const void* pixels, Filter filter, Wrap wrap)
    : m_width(width), m_height(height), m_format(format), m_filter(filter) {
    Context::Ensure();
    glGenTextures(1, &m_id);
    Bind(kUploadUnit, wrap);
    const PixelLayout layout = LayoutOf(format);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, width, height, 0, layout.channels, layout.type, pixels);
    if (filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // GL's default minifying filter expects mipmaps, and a texture without them would then be
    // incomplete, so this is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify);
}

Texture::~Texture() {
    // A static texture such as White can be destroyed after the context, which has then taken the
    // GL object with it.
    if (Context::Exists()) glDeleteTextures(1, &m_id);
}

const Texture& Texture::White() {
    static constexpr Color32 kPixel{255, 255, 255, 255};
    static const Texture white(1, 1, Format::Rgba8, &kPixel, Filter::Nearest);
    return white;
}

void Texture::Write(int x, int y, int width, int height, const void* pixels) {
    Bind(kUploadUnit);
    const PixelLayout layout = LayoutOf(m_format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout.channels, layout.type, pixels);
    // The write reaches only the full-size level, so the smaller ones are built again from it.
    if (m_filter == Filter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

void Texture::Bind(int unit, Wrap wrap) const {
    Bind(unit);
    // The wrap mode belongs to the GL texture and stays set, so the last one is remembered and GL
    // is called only on a change.
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Buffer::Buffer(Kind kind) : m_target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    Context::Ensure();
    glGenBuffers(1, &m_id);
}

Buffer::~Buffer() {
    if (Context::Exists()) glDeleteBuffers(1, &m_id);
}

void Buffer::Write(const void* bytes, size_t size) {
    // Binding indices would otherwise change the vertex array that was drawn last.
    glBindVertexArray(0);
    glBindBuffer(m_target, m_id);
    glBufferData(m_target, static_cast<GLsizeiptr>(size), bytes, GL_DYNAMIC_DRAW);
}

VertexArray::VertexArray(size_t vertexSize, std::initializer_list<Attribute> attributes, IndexType indexType)
    : m_indexType(indexType) {
    // The members vertices and indices are built before this body runs, and making a Buffer has
    // already ensured the context.
    glGenVertexArrays(1, &m_id);
    glBindVertexArray(m_id);
    glBindBuffer(GL_ARRAY_BUFFER, vertices.m_id);
    // The vertex array itself remembers the index buffer, so Draw needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.m_id);
    for (const Attribute& attribute : attributes) Point(attribute, vertexSize, 0, 0);
}

VertexArray::~VertexArray() {
    if (Context::Exists()) glDeleteVertexArrays(1, &m_id);
}

void VertexArray::SetInstances(const Buffer& buffer, size_t offset, size_t instanceSize,
                               std::span<const Attribute> attributes) const {
    glBindVertexArray(m_id);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.m_id);
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the start goes into the pointers.
    // With offset 640 and size 64, an attribute at 16 is read from byte 656, then 720. The
    // pointers stay until the next call.
    for (const Attribute& attribute : attributes) Point(attribute, instanceSize, offset, 1);
}

void VertexArray::Draw(size_t firstIndex, size_t indexCount, size_t instances) const {
    const bool small = m_indexType == IndexType::UInt16;
    glBindVertexArray(m_id);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(indexCount), small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(firstIndex * (small ? 2 : 4)), static_cast<GLsizei>(instances));
    ++g_drawCalls;
}

Target::Target(int width, int height, bool depth, int samples)
    : m_texture(width, height, Format::Rgba8,
                std::vector<Color32>(static_cast<size_t>(width) * height).data()) {
    GLint mostSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);

    GLint boundFrame = 0;
    // A target may be made while another is being drawn into, so the binding is noted here and put
    // back at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundFrame);
    m_drawFrame = m_textureFrame = NewFrame();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.m_id, 0);
    // A texture cannot hold several samples in ES 3.0, so drawing goes to a second framebuffer
    // with its own colour buffer. That one is now bound, so the depth buffer below joins the
    // framebuffer that is drawn into in either case.
    if (samples > 1) {
        m_drawFrame = NewFrame();
        m_attachments[0] = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    if (depth) m_attachments[1] = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, boundFrame);
}

Target::~Target() {
    if (!Context::Exists()) return;
    // With one sample both names are the same framebuffer, which is deleted once.
    if (m_drawFrame != m_textureFrame) glDeleteFramebuffers(1, &m_drawFrame);
    glDeleteFramebuffers(1, &m_textureFrame);
    glDeleteRenderbuffers(2, m_attachments);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFrame);
    glViewport(0, 0, Width(), Height());
    ClearScissor();
}

void Target::Blit(unsigned to, int width, int height) const {
    // The scissor would cut the copy as well. Both framebuffer bindings are changed and left so;
    // call Bind before drawing into a target again.
    ClearScissor();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Copying from several samples also merges them, and ES 3.0 allows that only between equal
// rectangles, hence this target's own size on both sides.
void Target::CopyTo(const Target& other) const { Blit(other.m_textureFrame, Width(), Height()); }
void Target::CopyToWindow(int width, int height) const { Blit(0, width, height); }

Bitmap Target::Read() const {
    Bitmap bitmap{Width(), Height(), std::vector<Color32>(static_cast<size_t>(Width()) * Height())};
    // Reads the texture's framebuffer, so with several samples it sees what CopyTo brought there,
    // not the latest draws.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_textureFrame);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void State::Apply() const {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Red at half alpha arrives as (0.5, 0, 0, 0.5), so the source is added as it is and the
    // picture below is scaled by 0.5.
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // Computes source * below + below * (1 - alpha): 0.25 with alpha 0.5 over 0.8 gives 0.2 + 0.4
    // = 0.6. Like Additive, it leaves the target's alpha untouched.
    if (blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Fronts wind clockwise. A mirrored picture reverses the winding, so the front's direction is
    // switched and cull keeps its meaning.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, depthTest);
    glDepthMask(depthWrite);
}

void SetScissor(const Rect& area) {
    const int left = RoundToInt(area.x);
    const int bottom = RoundToInt(area.y);
    glEnable(GL_SCISSOR_TEST);
    // Measuring from the rounded left edge puts the right edge on its own nearest pixel: 10.4 to
    // 20.7 gives left 10 and width 11, ending at 21. GL rejects negative sizes, so an inverted
    // area becomes empty.
    glScissor(left, bottom, std::max(RoundToInt(area.Max().x - static_cast<float>(left)), 0),
              std::max(RoundToInt(area.Max().y - static_cast<float>(bottom)), 0));
}

void ClearScissor() { glDisable(GL_SCISSOR_TEST); }

void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // glClear obeys the depth mask, and the last State may have turned writing off. The mask stays
    // on until the next Apply.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

int64_t DrawCallCount() { return g_drawCalls; }

}  // namespace kavrel::gl
