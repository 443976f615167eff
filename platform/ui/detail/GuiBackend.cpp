/*
 * Runs Dear ImGui on the platform's input and draws its output with the platform's GL wrappers.
 * BeginFrame rebuilds the font if Learn has met new characters, passes on the input and starts the
 * frame; EndFrame turns the controls into draw lists, and Draw sends those to the bound target.
 * BuildFont makes the pixels on the CPU and drops the old texture, which Draw then creates again.
 * ImGui counts y from the top while screen and scissor count from the bottom, so positions are
 * flipped on the way in and out.
 */
#include "platform/ui/detail/GuiBackend.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/gl/Program.h"
#include "platform/ui/detail/FontFiles.h"

namespace kavrel::detail {
namespace {

// The height of the font, and also the side of the square cell that each sign is painted in.
constexpr int kFontPixels = 32;

// The constructor enters these in KeyMap, so KeysDown can be indexed by our own key values.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Enter, Key::Enter},
                                              {ImGuiKey_Tab, Key::Tab},
                                              {ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_LeftArrow, Key::Left},
                                              {ImGuiKey_RightArrow, Key::Right},
                                              {ImGuiKey_Home, Key::Home},
                                              {ImGuiKey_End, Key::End},
                                              {ImGuiKey_A, Key::A},
                                              {ImGuiKey_C, Key::C},
                                              {ImGuiKey_V, Key::V},
                                              {ImGuiKey_X, Key::X},
                                              {ImGuiKey_Z, Key::Z}};

/// A sign that the panels use and the font lacks, as strokes from (x, y) to (z, w) in a unit square.
struct Sign {
    ImWchar code;
    std::vector<Vector4> strokes;
};

// As in the atlas, y runs down, so the strokes with smaller y lie higher.
const Sign kSigns[] = {
    {u'✖', {{0.25, 0.25, 0.75, 0.75}, {0.25, 0.75, 0.75, 0.25}}},
    {u'✚', {{0.2, 0.5, 0.8, 0.5}, {0.5, 0.2, 0.5, 0.8}}},
    {u'➔', {{0.1, 0.5, 0.9, 0.5}, {0.6, 0.25, 0.9, 0.5}, {0.6, 0.75, 0.9, 0.5}}},
    {u'↩', {{0.15, 0.6, 0.85, 0.6}, {0.85, 0.6, 0.85, 0.25}, {0.4, 0.38, 0.15, 0.6}, {0.4, 0.82, 0.15, 0.6}}},
};

// The distance to the nearest stroke becomes coverage over a ramp one pixel wide: half on the
// stroke's edge, full half a pixel inside and none half a pixel outside. Strokes are 0.15 * 32 =
// 4.8 pixels wide with round ends.
uint8_t Coverage(const Sign& sign, Vector2 point) {
    constexpr float kHalfWidth = 0.075f;
    float nearest = kInfinity;
    for (const Vector4& stroke : sign.strokes) {
        const Vector2 from(stroke.x, stroke.y);
        const Vector2 along = Vector2(stroke.z, stroke.w) - from;
        nearest = std::min(nearest, Distance(point, from + along * Clamp01(glm::dot(point - from, along) /
                                                                           SqrLength(along))));
    }
    return ToInt<uint8_t>(255 * ((kHalfWidth - nearest) * kFontPixels + 0.5f));
}

void PaintSigns(ImFontAtlas& atlas) {
    for (const ImFontAtlasCustomRect& place : atlas.CustomRects) {
        const Sign* sign = std::ranges::find(kSigns, place.GlyphID, &Sign::code);
        // ImGui may keep rectangles of its own in the atlas, and those are left as they are.
        if (sign == std::end(kSigns)) continue;
        for (int y = 0; y < place.Height; ++y) {
            for (int x = 0; x < place.Width; ++x) {
                atlas.TexPixelsAlpha8[(place.Y + y) * atlas.TexWidth + place.X + x] =
                    Coverage(*sign, (Vector2(x, y) + 0.5f) / static_cast<float>(kFontPixels));
            }
        }
    }
}

}  // namespace

// The context is declared before the held keys and so is made first, which GetIO depends on.
GuiBackend::GuiBackend() : m_context(ImGui::CreateContext()), m_heldKeys(std::size(ImGui::GetIO().KeysDown)) {
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::GetStyle().WindowPadding = {0, 0};
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
}

GuiBackend::~GuiBackend() { ImGui::DestroyContext(m_context); }

void GuiBackend::BeginFrame(float seconds) {
    // The atlas must not change while a frame is open, so this comes before NewFrame.
    if (std::exchange(m_fontIsStale, false)) BuildFont();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui needs a step above zero, even when no time has passed.
    io.DeltaTime = std::max(seconds, 0.001f);
    // On a screen 1080 high, a pointer at y 1000 from the bottom is at 80 for ImGui.
    io.MousePos = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::TouchCount() > 0 && Input::GetTouch(0).IsDown();
    io.MouseWheel = Input::Wheel();

    // A key that went down and up within the frame is down for this one.
    for (const KeyEvent& event : Input::KeyEvents()) m_heldKeys[static_cast<int>(event.key)] = event.down;
    // m_heldKeys carries over to the next frame and ends with each key's last state. The presses
    // are added to KeysDown alone, so a quick tap does not stay down.
    std::ranges::copy(m_heldKeys, io.KeysDown);
    for (const KeyEvent& event : Input::KeyEvents()) io.KeysDown[static_cast<int>(event.key)] |= event.down;
    io.KeyCtrl = io.KeysDown[static_cast<int>(Key::Control)];
    io.KeyShift = io.KeysDown[static_cast<int>(Key::Shift)];
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
    ImGui::NewFrame();
}

void GuiBackend::EndFrame() { ImGui::Render(); }

void GuiBackend::Learn(std::string_view text) {
    // Plain ASCII has no byte with the high bit set and is in the font from the start, so most
    // calls can skip the decoding.
    if (std::ranges::none_of(text, [](char c) { return c & 0x80; })) return;
    for (char32_t code : DecodeUtf8(text)) {
        // Only a character that was not in the set marks the font stale, so repeated text costs no
        // rebuild.
        if (code > '~' && code <= IM_UNICODE_CODEPOINT_MAX) m_fontIsStale |= m_characters.insert(code).second;
    }
}

void GuiBackend::BuildFont() {
    // ImGui reads pairs of first and last character up to a zero: with é added the list is 32,
    // 126, 233, 233, 0. It keeps the pointer and not a copy, so the list is a member.
    m_ranges = {' ', '~'};
    for (ImWchar code : m_characters) m_ranges.insert(m_ranges.end(), {code, code});
    m_ranges.push_back(0);

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.Flags = ImFontAtlasFlags_NoBakedLines | ImFontAtlasFlags_NoMouseCursors;
    // Room between glyphs keeps them from running into each other in the smaller mipmaps.
    atlas.TexGlyphPadding = 4;
    ImFontConfig config;
    config.OversampleH = 1;
    ImFont* font = atlas.AddFontFromFileTTF(ChineseFontFile().c_str(), kFontPixels, &config, m_ranges.data());
    // Build gives these rectangles their places and allocates the pixels, so they are reserved
    // before it and painted after it.
    for (const Sign& sign : kSigns)
        atlas.AddCustomRectFontGlyph(font, sign.code, kFontPixels, kFontPixels, kFontPixels);
    atlas.Build();
    PaintSigns(atlas);
    m_fontTexture.reset();
}

// Needs a frame that has been through EndFrame, as there is no draw data before the first one.
void GuiBackend::Draw() {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!m_fontTexture) {
        m_fontTexture = std::make_unique<gl::Texture>(atlas.TexWidth, atlas.TexHeight, gl::Format::R8,
                                                      atlas.TexPixelsAlpha8, gl::Filter::Mipmaps);
    }
    if (!m_vertices) {
        m_vertices.reset(
            new gl::VertexArray(sizeof(ImDrawVert),
                                {{0, 2, gl::Attribute::Float, offsetof(ImDrawVert, pos)},
                                 {1, 2, gl::Attribute::Float, offsetof(ImDrawVert, uv)},
                                 {2, 4, gl::Attribute::UnitByte, offsetof(ImDrawVert, col)}},
                                sizeof(ImDrawIdx) == 2 ? gl::IndexType::UInt16 : gl::IndexType::UInt32));
    }
    const gl::Program& program = gl::Program::Load("shaders/ui/debug.glsl");
    program.Use();
    program.Set("u_screenToClip", glm::ortho(0.0f, Screen::Size().x, Screen::Size().y, 0.0f));
    m_fontTexture->Bind();
    gl::State().Apply();

    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        // The lists share one pair of buffers, so each has to be drawn before the next overwrites
        // it.
        m_vertices->vertices.Write(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
        m_vertices->indices.Write(list->IdxBuffer.Data, list->IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // With a height of 1080, a clip from 100 to 300 becomes a scissor at 780 that is 200
            // high. GL rejects negative sizes, so an inverted clip becomes empty.
            gl::SetScissor({clip.x, Screen::Size().y - clip.w, std::max(clip.z - clip.x, 0.0f),
                            std::max(clip.w - clip.y, 0.0f)});
            m_vertices->Draw(command.IdxOffset, command.ElemCount);
        }
    }
    // Otherwise the last command's clip would also cut whatever is drawn next.
    gl::ClearScissor();
}

}  // namespace kavrel::detail
