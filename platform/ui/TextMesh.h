#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiMesh.h"

namespace kavrel {

/// Rich text in the scene, read when looking along its object's +z. It never shows mirrored.
class TextMesh final : public Renderer {
public:
    static void Describe(Type<TextMesh>& type);

    /// An em is `characterSize * fontSize / 10` units tall.
    float characterSize = 1;
    float fontSize = 10;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool IsOnTop() const { return m_onTop; }
    void SetOnTop(bool onTop) { m_onTop = onTop; }

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;
    void DrawCustom(const View& view) override;
    /// Sets the text if it has changed, and gives its size in ems.
    Vector2 Extent() const;
    float Em() const { return characterSize * fontSize / 10; }

    std::string m_text;
    Color m_color = kWhite;
    /// The point of the text that lies at the object's origin.
    Alignment m_alignment = Alignment::Center;
    float m_outline = 0;
    Color m_outlineColor = kBlack;
    bool m_facesCamera = false;
    /// Seen through whatever is in front.
    bool m_onTop = false;

    mutable TextLayout m_layout;
    mutable std::optional<Vector2> m_extent;
    UiMesh m_mesh;
};

}  // namespace kavrel
