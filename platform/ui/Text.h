#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace kavrel {

/// Rich text in a rectangle, sharp at any scale. `TextLayout` lists the tags. Effects see one quad per
/// letter.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    /// The room that it needs at its full size; when it wraps, at its present width.
    Vector2 PreferredSize();
    bool Wraps() const { return m_wrap; }
    /// The letters as they are set in the present rectangle.
    const TextLayout& GetLayout();

private:
    void Build(UiMesh& mesh, detail::Atlas& atlas, float pixelsPerUnit) override;
    void Finish(UiMesh& mesh) const override;
    void Invalidate();
    Vector2 BreakLines(float scale);

    std::string m_text;
    float m_fontSize = 32;
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float m_minFontSize = 0;
    Alignment m_alignment = Alignment::Center;
    bool m_wrap = false;
    float m_lineSpacing = 1;
    /// Both in ems: the outline's width, up to 0.18, and how far the shadow drops.
    float m_outline = 0;
    float m_shadow = 0;
    Color m_outlineColor = kBlack;
    /// Sets the letters a to z as capitals, so that a label keeps the style of the rest whatever its
    /// translation says. Tags are left as they are.
    bool m_capitals = false;

    TextLayout m_layout;
    bool m_parsed = false;
    std::optional<Rect> m_placedIn;
};

/// Plays the text beside it: letters tagged <bounce> hop in a wave, in real time.
class AnimatedText final : public MeshEffect {
public:
    static void Describe(Type<AnimatedText>& type);

    void ShowText(std::string_view text) { GetText().SetText(text); }
    Text& GetText() const { return *Owner().GetComponent<Text>(); }
    void ModifyMesh(UiMesh& mesh) override;

private:
    void Update() override;

    /// In ems.
    float m_height = 0.22f;
    float m_period = 1.1f;
    bool m_bouncing = false;
};

}  // namespace kavrel
