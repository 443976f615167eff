#include "platform/assets/detail/Parameters.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/Math.h"
#include "platform/base/Text.h"

namespace kavrel {
namespace {

constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

const Json& Lookup(std::string_view name, const Parameters& parameters) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw DataError(fmt::format("there is no parameter \"{}\"", name));
    return found->second;
}

/// Sums, products, remainders, brackets and a few functions, by recursive descent.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Parameters& parameters)
        : m_text(text), m_rest(text), m_parameters(parameters) {}

    double Evaluate() {
        const double value = Sum();
        if (!Trim(m_rest).empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (const char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Term();
        while (const char sign = Take("*/%")) {
            const double next = Term();
            value = sign == '*' ? value * next : sign == '/' ? value / next : std::fmod(value, next);
        }
        return value;
    }

    double Term() {
        if (Take("-")) return -Term();
        if (Take("$")) {
            const Json& value = Lookup(TakeName(), m_parameters);
            return value.IsBool() ? value.AsBool() : value.AsDouble();
        }
        double number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        m_rest.remove_prefix(end - m_rest.data());
        return error == std::errc() ? number : Function(TakeName());
    }

    double Function(std::string_view name) {
        if (!Take("(")) Fail();
        const double a = Sum();
        const double b = Take(",") ? Sum() : a;
        if (!Take(")")) Fail();
        if (name.empty()) return a;
        if (name == "min") return std::min(a, b);
        if (name == "max") return std::max(a, b);
        if (name == "abs") return std::abs(a);
        if (name == "floor") return std::floor(a);
        if (name == "hypot") return std::hypot(a, b);
        if (name == "sin") return std::sin(a * kDegToRad);
        if (name == "cos") return std::cos(a * kDegToRad);
        if (name == "atan") return std::atan2(a, b) * kRadToDeg;
        Fail();
    }

    /// The next character if it is one of these, else 0.
    char Take(std::string_view characters) {
        m_rest = Trim(m_rest);
        if (m_rest.empty() || characters.find(m_rest.front()) == characters.npos) return 0;
        return std::exchange(m_rest, m_rest.substr(1)).front();
    }

    std::string_view TakeName() {
        const std::string_view name = m_rest.substr(0, m_rest.find_first_not_of(kNameCharacters));
        m_rest.remove_prefix(name.size());
        return name;
    }

    [[noreturn]] void Fail() const { throw DataError(fmt::format("\"={}\" cannot be worked out", m_text)); }

    std::string_view m_text;
    std::string_view m_rest;
    const Parameters& m_parameters;
};

Json SubstituteText(std::string_view text, const Parameters& parameters) {
    if (text.size() < 2) return text;
    const std::string_view rest = text.substr(1);
    if (text.front() == '=') {
        const double value = Arithmetic(rest, parameters).Evaluate();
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
        for (Json& item : value.AsArray()) SubstituteInPlace(item, parameters);
    } else if (value.IsObject()) {
        for (auto& member : value.AsObject()) SubstituteInPlace(member.second, parameters);
    }
}

}  // namespace

Json Substitute(const Json& value, const Parameters& parameters) {
    Json result = value;
    SubstituteInPlace(result, parameters);
    return result;
}

}  // namespace kavrel
