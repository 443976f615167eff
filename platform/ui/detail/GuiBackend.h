#pragma once

#include <memory>
#include <set>
#include <string_view>

#include <imgui.h>

#include "platform/render/gl/Objects.h"

namespace kavrel::detail {

/// Dear ImGui on our own input and drawing. Its font grows by the characters that are asked for.
class GuiBackend {
public:
    GuiBackend();
    GuiBackend(const GuiBackend&) = delete;
    ~GuiBackend();

    void BeginFrame(float seconds);
    void EndFrame();
    /// Draws the latest frame on the bound target.
    void Draw();
    /// Characters that are new show from the next frame on.
    void Learn(std::string_view text);

private:
    void BuildFont();

    ImGuiContext* m_context;
    std::set<ImWchar> m_characters;
    std::vector<ImWchar> m_ranges;
    bool m_fontIsStale = true;
    std::vector<bool> m_heldKeys;
    std::unique_ptr<gl::Texture> m_fontTexture;
    std::unique_ptr<gl::VertexArray> m_vertices;
};

}  // namespace kavrel::detail
