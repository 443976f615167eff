#include "platform/base/Color.h"

#include <charconv>

#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace kavrel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},        {"blue", "#00f"},      {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"},  {"fuchsia", "#f0f"},   {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#0f0"},      {"magenta", "#f0f"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},  {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},          {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#fff"},     {"yellow", "#ff0"}};

std::optional<Color> FromHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return {};
    const size_t width = digits.size() <= 4 ? 1 : 2;
    Vector4 channels(1);
    for (int i = 0; !digits.empty(); ++i, digits.remove_prefix(width)) {
        unsigned value = 0;
        const char* end = digits.data() + width;
        if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color(channels);
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.starts_with('#')) return FromHex(text.substr(1));
    for (const auto& [name, hex] : kNamedColors) {
        if (EqualsIgnoreCase(name, text)) return FromHex(hex.substr(1));
    }
    return {};
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float offset) {
        const float k = Repeat(offset + hsv.h * 6, 6);
        return hsv.v - hsv.v * hsv.s * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    if (high == 0 || spread == 0) return {0, 0, high};
    const float sector = high == r   ? (g - b) / spread
                         : high == g ? 2 + (b - r) / spread
                                     : 4 + (r - g) / spread;
    return {sector < 0 ? sector / 6 + 1 : sector / 6, spread / high, high};
}

Color Color::FromJson(const Json& json) {
    if (json.IsString()) {
        if (const auto color = FromHtml(json.AsString())) return *color;
    } else if (const Json::Array& c = json.AsArray(); c.size() == 3 || c.size() == 4) {
        return {c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c.size() == 4 ? c[3].AsFloat() : 1};
    }
    throw DataError(json.Dump() + " is not a colour");
}

Json Color::ToJson() const { return Json::Array{r, g, b, a}; }

}  // namespace kavrel
