/*
 * Draws editors for tuned values and turns typed text back into numbers. DrawValueField copies the
 * value and lets Editor pick the field by the type held; number fields go through LeadingNumber,
 * so half-typed text gives a number or leaves the old one. Nothing is stored here: the caller
 * takes the returned value.
 */
#include "tuning/panel/DosageUAField.h"

#include "platform/base/Text.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr GuiText kCenteredLabel{.alignment = Alignment::Center};
constexpr GuiText kMiniLabel{.fontSize = 10, .alignment = Alignment::Top};
// Red stands at both ends because hue is a circle.
constexpr Color kHueTrack[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
constexpr Color kValueTrack[] = {kBlack, kWhite};

// The longest number at the start of the text: "-12.5kg" gives "-12.5", "3." gives "3", and "-" or
// ".5" give nothing. Without the fraction, "7.9" gives "7".
std::string_view LeadingNumber(std::string_view text, bool withFraction) {
    const auto digitsEnd = [&](size_t from) {
        // When digits run to the end of the text the search returns npos, which is cut to the
        // text's size.
        return std::min(text.find_first_not_of(kDigits, from), text.size());
    };
    const size_t start = text.starts_with('-') ? 1 : 0;
    size_t end = digitsEnd(start);
    if (end == start) return {};
    if (withFraction && text.substr(end).starts_with('.') && digitsEnd(end + 1) > end + 1)
        end = digitsEnd(end + 1);
    return text.substr(0, end);
}

bool ChannelSlider(const char* letter, float& value, std::span<const Color> track) {
    const Gui::Row row;
    Gui::Label(letter, {10, 15}, kMiniLabel);
    return Gui::Slider(value, 0, 1, track);
}

struct Editor {
    void operator()(int& value) const { value = DosageUAField::IntField(value); }
    void operator()(float& value) const { value = DosageUAField::FloatField(value); }
    void operator()(std::string& text) const { Gui::TextField(text); }
    void operator()(Color& color) const { color = DosageUAField::ColorField(color); }
    // std::visit needs an overload for each type held, so this one is required although it does
    // nothing.
    void operator()(ObjectReference&) const {}
    void operator()(bool& value) const {
        const Gui::Tint tint(value ? Color(0, 1, 0) : Color(1, 0, 0));
        if (Gui::Button(value ? "True" : "False")) value = !value;
    }
    template <glm::length_t N>
    void operator()(glm::vec<N, float>& vector) const {
        for (int axis = 0; axis < N; ++axis) {
            Gui::Label(std::string_view("XYZ").substr(axis, 1), {10});
            (*this)(vector[axis]);
        }
    }
};

}  // namespace

AnyValue DosageUAField::DrawValueField(const AnyValue& value) {
    AnyValue edited = value;
    std::visit(Editor(), edited.first);
    // A pair gets two editors that work independently; neither end is held below the other.
    if (edited.second) {
        Gui::Label("➔", {20}, kCenteredLabel);
        std::visit(Editor(), *edited.second);
    }
    return edited;
}

float DosageUAField::FloatField(float value, GuiSize size) {
    std::string text = ValueText(value);
    // The permitted characters still allow "1-2", which then reads as 1.
    return Gui::TextField(text, size, "0123456789-.") ? ForceParseFloat(value, text) : value;
}

int DosageUAField::IntField(int value, GuiSize size) {
    std::string text = ValueText(value);
    return Gui::TextField(text, size, "0123456789-") ? ForceParseInt(value, text) : value;
}

Color DosageUAField::ColorField(Color color) {
    Hsv hsv = color.ToHsv();
    const Gui::Row row;
    Gui::Swatch(color, {65, 65});
    const Gui::Tint plain(kWhite);
    const Gui::Column sliders;
    bool moved = ChannelSlider("H", hsv.h, kHueTrack);
    Gui::Space(10);
    // `|=` evaluates its right side even when `moved` is already true, so no slider vanishes from
    // the pass while another is dragged.
    moved |= ChannelSlider("S", hsv.s, {});
    Gui::Space(10);
    moved |= ChannelSlider("V", hsv.v, kValueTrack);
    // The way back from HSV is not exact, and would change a colour that was only looked at.
    return moved ? Color::FromHsv(hsv) : color;
}

float DosageUAField::ForceParseFloat(float old, std::string_view text) {
    return ParseNumber<float>(LeadingNumber(text, true)).value_or(old);
}

int DosageUAField::ForceParseInt(int old, std::string_view text) {
    return ParseNumber<int>(LeadingNumber(text, false)).value_or(old);
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
