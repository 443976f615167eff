#include "platform/assets/detail/Parameters.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/Formula.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/scene/Codec.h"

namespace kavrel {
namespace {

constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

const Json& Lookup(std::string_view name, const Parameters& parameters) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw DataError(fmt::format("there is no parameter \"{}\"", name));
    return found->second;
}

double Evaluate(std::string_view formula, const Parameters& parameters) {
    static const Formulas<double> formulas;
    return formulas.Evaluate(formula, [&](std::string_view name) {
        const Json& value = Lookup(name, parameters);
        return value.IsBool() ? value.AsBool() : value.AsDouble();
    });
}

Json SubstituteText(std::string_view text, const Parameters& parameters) {
    if (text.size() < 2) return text;
    const std::string_view rest = text.substr(1);
    if (text.front() == '=') {
        const double value = Evaluate(rest, parameters);
        return value == std::floor(value) ? Json(ToInt<int64_t>(value)) : Json(value);
    }
    const bool isName = rest.find_first_not_of(kNameCharacters) == rest.npos && rest.front() > '9';
    return text.front() == '$' && isName ? Lookup(rest, parameters) : Json(text);
}

std::string FillBraces(std::string text, const Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        text = ReplaceAll(text, "${" + name + "}", value.IsString() ? value.AsString() : value.Dump());
    }
    return text;
}

void SubstituteInPlace(Json& value, const Parameters& parameters) {
    if (value.IsString()) {
        if (value.AsString().find("${") != std::string::npos)
            value = FillBraces(value.AsString(), parameters);
        const std::string& text = value.AsString();
        if (text.starts_with('$') || text.starts_with('=')) value = SubstituteText(text, parameters);
    } else if (value.IsArray()) {
        Json::Array& items = value.AsArray();
        for (size_t i = 0; i < items.size(); ++i)
            Within(std::to_string(i), [&] { SubstituteInPlace(items[i], parameters); });
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.AsObject())
            Within(key, [&] { SubstituteInPlace(member, parameters); });
    }
}

}  // namespace

Json Substitute(const Json& value, const Parameters& parameters) {
    Json result = value;
    SubstituteInPlace(result, parameters);
    return result;
}

}  // namespace kavrel
