#include "tools/asset_builder/Scope.h"

#include <cctype>
#include <charconv>
#include <span>

#include <fmt/format.h>

#include "platform/base/Text.h"

namespace kavrel::builder {
namespace {

/// Eases through pairs of time and value.
float Keys(float time, std::span<const float> keys) {
    for (; keys.size() >= 4; keys = keys.subspan(2)) {
        if (time > keys[2]) continue;
        const float t = InverseLerp(keys[0], keys[2], time);
        return Lerp(keys[1], keys[3], t * t * (3 - 2 * t));
    }
    return keys[1];
}

/// In [0, 1), and always the same for the same seeds.
float Scatter(std::span<const float> seeds) {
    uint32_t hash = 0x9e3779b9;
    for (const float seed : seeds) {
        hash = (hash ^ static_cast<uint32_t>(RoundToInt(seed * 64))) * 0x85ebca6b;
        hash = (hash ^ hash >> 15) * 0xc2b2ae35;
        hash ^= hash >> 13;
    }
    return static_cast<float>(hash >> 8) / (1 << 24);
}

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Scope& scope) : m_text(text), m_rest(text), m_scope(scope) {}

    float Evaluate() {
        const float value = Comparison();
        if (!Trim(m_rest).empty()) Fail("unexpected text");
        if (!std::isfinite(value)) Fail("no finite result");
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw DataError(fmt::format("{} in \"={}\"", reason, m_text));
    }
    bool Take(char symbol) {
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }
    std::string_view Name() {
        size_t length = 0;
        while (length < m_rest.size() && std::isalpha(static_cast<unsigned char>(m_rest[length]))) ++length;
        const std::string_view name = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return name;
    }
    float Comparison() {
        const float left = Sum();
        return Take('<') ? left < Sum() : Take('>') ? left > Sum() : left;
    }
    float Sum() {
        for (float value = Product();;) {
            const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
            if (sign == 0) return value;
            value += sign * Product();
        }
    }
    float Product() {
        for (float value = Factor();;) {
            const bool times = Take('*');
            if (!times && !Take('/')) return value;
            value = times ? value * Factor() : value / Factor();
        }
    }
    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('$')) return m_scope.Get(Name()).AsFloat();
        const std::string_view function = Name();
        if (Take('(')) return Call(function, Arguments());
        float value = 0;
        const auto [stop, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc() || !function.empty()) Fail("expected a number");
        m_rest.remove_prefix(stop - m_rest.data());
        return value;
    }
    std::vector<float> Arguments() {
        std::vector<float> values{Comparison()};
        while (Take(',')) values.push_back(Comparison());
        if (!Take(')')) Fail("expected )");
        return values;
    }
    float Call(std::string_view name, const std::vector<float>& x) const {
        const bool one = x.size() == 1;
        if (name.empty() && one) return x[0];
        if (name == "sin" && one) return std::sin(x[0] * kDegToRad);
        if (name == "cos" && one) return std::cos(x[0] * kDegToRad);
        if (name == "abs" && one) return std::abs(x[0]);
        if (name == "floor" && one) return std::floor(x[0]);
        if (name == "mod" && x.size() == 2) return Repeat(x[0], x[1]);
        if (name == "min") return std::ranges::min(x);
        if (name == "max") return std::ranges::max(x);
        if (name == "random") return Scatter(x);
        if (name == "wave" && x.size() <= 2) return std::sin(2 * kPi * (Time() * (one ? 1 : x[1]) + x[0]));
        if (name == "keys" && x.size() % 2 == 0) return Keys(Time(), x);
        Fail(fmt::format("no function {} of {} arguments", name, x.size()));
    }
    float Time() const { return m_scope.Get("t").AsFloat(); }

    std::string_view m_text;
    std::string_view m_rest;
    const Scope& m_scope;
};

}  // namespace

void Scope::SetAll(const Json* values, const Scope& source) {
    if (!values) return;
    for (const auto& [name, value] : values->AsObject()) Set(name, source.Resolve(value));
}

void Scope::SetDefaults(const Json* defaults) {
    if (!defaults) return;
    for (const auto& [name, value] : defaults->AsObject()) {
        if (!m_values.Find(name)) Set(name, Resolve(value));
    }
}

const Json& Scope::Get(std::string_view name) const {
    if (const Json* value = m_values.Find(name)) return *value;
    if (!m_outer) throw DataError(fmt::format("nothing is named \"{}\"", name));
    return m_outer->Get(name);
}

Json Scope::Resolve(const Json& value) const {
    if (!value.IsString()) return value;
    const std::string_view text = value.AsString();
    if (text.starts_with('$')) return Get(text.substr(1));
    if (text.starts_with('=')) return static_cast<double>(Arithmetic(text.substr(1), *this).Evaluate());
    return value;
}

float Scope::Number(const Json& value) const { return Resolve(value).AsFloat(); }

std::vector<float> Scope::Numbers(const Json& list) const {
    const Json resolved = Resolve(list);
    if (resolved.IsNumber()) return {resolved.AsFloat()};
    std::vector<float> numbers;
    for (const Json& item : resolved.AsArray()) numbers.push_back(Number(item));
    return numbers;
}

Vector3 Scope::Vector(const Json& value) const {
    const std::vector<float> v = Numbers(value);
    if (v.size() != 1 && v.size() != 3) throw DataError("expected a vector, found " + value.Dump());
    return v.size() == 1 ? Vector3(v[0]) : Vector3(v[0], v[1], v[2]);
}

float Scope::Number(const Json& object, std::string_view key, float fallback) const {
    const Json* value = object.Find(key);
    return value ? Number(*value) : fallback;
}

Vector3 Scope::Vector(const Json& object, std::string_view key, Vector3 fallback) const {
    const Json* value = object.Find(key);
    return value ? Vector(*value) : fallback;
}

std::string Scope::Text(const Json& object, std::string_view key, std::string_view fallback) const {
    const Json* value = object.Find(key);
    return value ? Resolve(*value).AsString() : std::string(fallback);
}

void CheckKeys(const Json& object, std::string_view known) {
    const std::vector<std::string_view> names = Split(known, ' ');
    for (const auto& [key, value] : object.AsObject()) {
        if (std::ranges::find(names, key) == names.end()) throw DataError("unknown key \"" + key + '"');
    }
}

}  // namespace kavrel::builder
