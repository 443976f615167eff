/*
 * Turns a string into letter quads, with optional outline, shadow and bouncing. Text parses its
 * string once per change, breaks it into lines as often as needed to find a scale that fits, and
 * places the result; m_parsed and m_placedIn tell which of these steps still hold. Build makes one
 * quad for each letter with ink, and Finish lays outline and shadow copies beneath them.
 * AnimatedText moves the quads in between, walking the letters in the same order, and asks for a
 * redraw as long as something bounces.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Layout.h"
#include "platform/ui/detail/Font.h"
#include "platform/ui/detail/Lettering.h"

namespace kavrel {
namespace detail {
namespace {

// In ems, how far the outline of a bold letter moves outwards.
constexpr float kBoldness = 0.02f;
// Sideways shift of an italic letter per unit of height above the pen.
constexpr float kSlant = 0.2f;

/// How far a distance field falls over that many ems.
float FieldDrop(float ems) { return ems / Font::kSpread / 2; }

}  // namespace

// Changes only the ASCII letters a to z, so the bytes of other UTF-8 characters stay intact. After
// an opening bracket that is never closed, the rest is left as it is.
std::string CapitalsOutsideTags(std::string_view text) {
    std::string result(text);
    bool inTag = false;
    for (char& c : result) {
        inTag = c == '<' || (inTag && c != '>');
        if (!inTag && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

// AddLetters and AnimatedText::ModifyMesh must both skip by this test, or quads and letters no
// longer match.
bool HasInk(const TextLayout::Letter& letter) {
    return letter.code != '\n' && Font::Measure(letter.code).box.width > 0;
}

void AddLetters(UiMesh& mesh, const TextLayout& layout, Color color, Atlas& atlas) {
    for (const TextLayout::Letter& letter : layout.Letters()) {
        if (!HasInk(letter)) continue;
        const Rect box = Font::Measure(letter.code).box;
        const float em = letter.size * layout.Scale();
        mesh.AddQuad({letter.pen.x + box.x * em, letter.pen.y + box.y * em, box.width * em, box.height * em},
                     atlas.Letter(letter.code),
                     letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color,
                     0.5f - FieldDrop(letter.bold ? kBoldness : 0));
        if (!letter.italic) continue;
        // Leans the quad just added: a corner 10 above the pen moves 2 to the right, one below it
        // moves left.
        for (UiVertex& vertex : std::span(mesh.vertices).last(4))
            vertex.position.x += (vertex.position.y - letter.pen.y) * kSlant;
    }
}

void AddOutlines(UiMesh& mesh, float width, float drop, Color color) {
    constexpr float kFaintestEdge = 0.04f;
    // Taken before any layer is added, so that each layer copies the letters and not an earlier
    // layer.
    const size_t count = mesh.vertices.size();
    const auto addLayer = [&](float lower) {
        for (size_t i = 0; i < count; ++i) {
            // A copy, since push_back may move the vertices.
            UiVertex vertex = mesh.vertices[i];
            vertex.position.y -= lower;
            // A lower edge takes in more of the distance field, which widens the letter. The floor
            // keeps it above zero for wide outlines.
            vertex.edge = std::max(vertex.edge - FieldDrop(width), kFaintestEdge);
            vertex.color = Color32::From(color.WithAlpha(color.a * vertex.color.ToColor().a));
            mesh.vertices.push_back(vertex);
        }
    };
    if (drop != 0) addLayer(drop);
    if (width > 0) addLayer(0);
    // Brings the letters behind the copies in the order shadow, outline, letters, so that they are
    // drawn on top.
    std::rotate(mesh.vertices.begin(), mesh.vertices.begin() + count, mesh.vertices.end());
}

}  // namespace detail

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::m_text)
        .Field("fontSize", &Text::m_fontSize)
        .Field("minFontSize", &Text::m_minFontSize)
        .Field("alignment", &Text::m_alignment)
        .Field("wrap", &Text::m_wrap)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("outline", &Text::m_outline)
        .Field("shadow", &Text::m_shadow)
        .Field("outlineColor", &Text::m_outlineColor)
        .Field("capitals", &Text::m_capitals)
        .Method<std::string>("SetText", &Text::SetText);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Invalidate();
}

void Text::Invalidate() {
    m_parsed = false;
    m_placedIn.reset();
    SetDirty();
    Layout::Invalidate(Owner());
}

Vector2 Text::BreakLines(float scale) {
    if (!std::exchange(m_parsed, true))
        m_layout.Parse(m_capitals ? detail::CapitalsOutsideTags(m_text) : m_text, m_fontSize);
    // Breaking anew overwrites the lines that were placed, so GetLayout has to place them again.
    m_placedIn.reset();
    return m_layout.Break(m_wrap ? GetRectTransform().Size().x : kInfinity, scale, m_lineSpacing);
}

// Measures at full size, even if the text is shown shrunk to fit.
Vector2 Text::PreferredSize() { return BreakLines(1); }

const TextLayout& Text::GetLayout() {
    constexpr float kShrinkStep = 0.95f;
    const Rect area = GetRectTransform().GetRect();
    if (m_placedIn == area) return m_layout;

    // Font size 40 with a minimum of 20 gives 0.5. Without a minimum it is 1, and the loop ends
    // after one pass.
    const float smallest = m_minFontSize > 0 ? std::min(m_minFontSize / m_fontSize, 1.0f) : 1;
    for (float scale = 1;; scale = std::max(scale * kShrinkStep, smallest)) {
        const Vector2 excess = BreakLines(scale) - area.Size();
        // At the smallest scale the text is taken whether it fits or not. Going down to 0.5 in
        // steps of 0.95 takes at most 15 passes.
        if (scale <= smallest || (std::max(excess.x, excess.y) < 0.5f && !m_layout.CutAWord())) break;
    }
    m_layout.Place(area, m_alignment);
    // Set last, because BreakLines clears it.
    m_placedIn = area;
    return m_layout;
}

void Text::Build(UiMesh& mesh, detail::Atlas& atlas, float) {
    detail::AddLetters(mesh, GetLayout(), GetColor(), atlas);
}

void Text::Finish(UiMesh& mesh) const {
    // The shadow is given in ems and needs the scale that GetLayout settled on in Build: 0.1 at
    // font size 40 and scale 0.5 drops by 2. The outline stays in ems, as the distance field does.
    detail::AddOutlines(mesh, m_outline, m_shadow * m_fontSize * m_layout.Scale(), m_outlineColor);
}

void AnimatedText::Describe(Type<AnimatedText>& type) {
    type.Field("height", &AnimatedText::m_height)
        .Field("period", &AnimatedText::m_period)
        .Method<std::string>("ShowText", &AnimatedText::ShowText);
}

// Only a text that was drawn since the last frame goes on, so a hidden one rests.
void AnimatedText::Update() {
    if (std::exchange(m_bouncing, false)) SetDirty();
}

// Needs the mesh as Build left it, with the letters first; after Finish the layers would come
// before them.
void AnimatedText::ModifyMesh(UiMesh& mesh) {
    constexpr float kLagPerLetter = 0.06f;
    const TextLayout& layout = GetText().GetLayout();
    float phase = static_cast<float>(std::fmod(Time::RealNow() / m_period, 1));
    size_t next = 0;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        if (!detail::HasInk(letter) || next + 4 > mesh.vertices.size()) continue;
        // The negative half of the sine is cut off, so a letter rests for half of each period. At
        // phase 0.25 the first letter is at full height and the next, at 0.19, at about 0.93 of
        // it.
        const float hop = letter.bounces ? std::max(std::sin(phase * 2 * kPi), 0.0f) : 0;
        for (int corner = 0; corner < 4; ++corner)
            mesh.vertices[next++].position.y += hop * m_height * letter.size * layout.Scale();
        m_bouncing |= letter.bounces;
        phase -= kLagPerLetter;
    }
}

}  // namespace kavrel
