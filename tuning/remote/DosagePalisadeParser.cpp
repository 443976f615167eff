#include "tuning/remote/DosagePalisadeParser.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

constexpr char kTypedMark = '$';
constexpr std::string_view kArrow = "->";
constexpr size_t kNowhere = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A comma between digits of the whole part groups them, so "1,2" is twelve.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.find_first_not_of("0123456789+-.,eE") != kNowhere) return std::nullopt;
    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool groups =
            text[i] == ',' && i > 0 && i + 1 < wholeEnd && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
        if (!groups) plain += text[i];
    }
    return ParseNumber<float>(plain);
}

std::optional<Scalar> ParseComponents(std::string_view text) {
    std::vector<float> parts;
    for (std::string_view piece : Split(text, ',')) {
        const std::optional<float> part = ParseFloat(piece);
        if (!part) return std::nullopt;
        parts.push_back(*part);
    }
    switch (parts.size()) {
        case 2: return Vector2(parts[0], parts[1]);
        case 3: return Vector3(parts[0], parts[1], parts[2]);
        case 4: return Color(parts[0], parts[1], parts[2], parts[3]);
        default: return std::nullopt;
    }
}

std::optional<Scalar> ParseScalar(std::string_view text) {
    if (text.starts_with('#')) return Color::FromHtml(text);
    if (const auto flag = ParseBool(text)) return *flag;
    if (const auto integer = ParseNumber<int>(text)) return *integer;
    if (const auto number = ParseFloat(text)) return *number;
    return ParseComponents(text);
}

std::vector<std::string> SplitItems(std::string_view body) {
    std::vector<std::string> items(1);
    bool escaped = false;
    for (char c : body) {
        if (std::exchange(escaped, false)) {
            items.back() += c;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '|') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

std::optional<Entry> ParseEntry(std::optional<float> tick, std::string_view text) {
    const std::optional<AnyValue> value = DosagePalisadeParser::ParseValue(text);
    return tick && value ? std::optional(Entry{*tick, *value}) : std::nullopt;
}

/// Either "$tick:value", or a value that takes its position as its tick.
std::optional<Entry> ParseCurveItem(std::string_view item, float position) {
    if (item.empty()) return std::nullopt;
    const size_t colon = item.find_first_not_of("0123456789-.", 1);
    const bool ticked = colon != kNowhere && colon > 1 && item[colon] == ':' && colon + 1 < item.size();
    if (!ticked) return ParseEntry(position, item);
    return ParseEntry(ParseFloat(item.substr(1, colon - 1)), item.substr(colon + 1));
}

/// The item as a value of the list's type: an int joins a list of floats, and nothing else changes type.
std::optional<AnyValue> Conform(const AnyValue& item, TunedType type) {
    if (item.Type() == type) return item;
    if (item.Is<int>() && type == TunedTypeOf<float>()) return static_cast<float>(item.As<int>());
    return std::nullopt;
}

/// Empty when any item cannot be read, or is of a type that the first item's does not take.
Entries ParseItems(const std::vector<std::string>& items, DosedValueType form) {
    Entries entries;
    for (const std::string& item : items) {
        const auto position = static_cast<float>(entries.size());
        auto entry =
            form == DosedValueType::Function ? ParseCurveItem(item, position) : ParseEntry(position, item);
        if (!entry) return {};
        if (!entries.empty()) {
            std::optional<AnyValue> value = Conform(entry->value, entries[0].value.Type());
            if (!value) return {};
            entry->value = std::move(*value);
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

int NarrowToInt(int64_t value) {
    if (!std::in_range<int>(value))
        throw DataError(fmt::format("The remote value {} overflows an int.", value));
    return static_cast<int>(value);
}

}  // namespace

DosagePalisadeValue::DosagePalisadeValue(const Json& source) {
    if (source.IsNull()) throw DataError("A remote variable has no value.");
    if (source.IsString()) {
        data = DosagePalisadeParser::Parse(source.AsString(), valueType);
    } else if (source.IsBool()) {
        data = {{0, source.AsBool()}};
    } else if (source.IsInteger()) {
        data = {{0, NarrowToInt(source.AsInteger())}};
    } else if (source.IsNumber()) {
        data = {{0, source.AsFloat()}};
    } else {
        Log::Error(
            "Kestrelkit Brindle value could not be parsed : received value of type \"{0}\", expected one of "
            "\"string\", \"bool\", \"long\" or \"double\".",
            source.IsArray() ? "Array" : "Object");
    }
}

bool DosagePalisadeParser::ParseSetup(std::string_view text, const PairHandler& onPair) {
    std::string name;
    std::string value;
    bool inValue = false;
    bool escaped = false;
    for (char c : text) {
        if (std::exchange(escaped, false) || (c != '\\' && c != '=' && c != ';')) {
            (inValue ? value : name) += c;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '=') {
            if (inValue || name.empty()) return false;
            inValue = true;
        } else {
            if (value.empty()) return false;
            onPair(std::exchange(name, {}), DosagePalisadeValue(std::exchange(value, {})));
            inValue = false;
        }
    }
    if (name.empty() != value.empty()) return false;
    if (!name.empty()) onPair(name, DosagePalisadeValue(value));
    return true;
}

Entries DosagePalisadeParser::Parse(std::string_view text, DosedValueType& form) {
    form = DosedValueType::Single;
    std::vector<std::string> items;
    if (text.starts_with(kTypedMark)) items = SplitItems(text.substr(1));
    if (items.size() > 1) {
        form = text[1] == kTypedMark ? DosedValueType::Function : DosedValueType::Array;
    } else {
        items = {std::string(text)};
    }
    Entries entries = ParseItems(items, form);
    if (entries.empty()) Log::Error("Cannot parse Brindle value \"{0}\". Please check your format.", text);
    return entries;
}

std::optional<AnyValue> DosagePalisadeParser::ParseValue(std::string_view text) {
    if (!text.starts_with(kTypedMark)) return std::string(text);
    text.remove_prefix(1);
    const size_t arrow = text.find(kArrow);
    const std::optional<Scalar> first = ParseScalar(text.substr(0, arrow));
    if (!first) return std::nullopt;
    if (arrow == kNowhere) return AnyValue(*first, std::nullopt);
    const std::optional<Scalar> second = ParseScalar(text.substr(arrow + kArrow.size()));
    if (!second || second->index() != first->index()) return std::nullopt;
    return AnyValue(*first, second);
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
