/*
 * Looks up named values through nested scopes and reads numbers, vectors and texts from a source.
 * Resolve interprets "$" and "=" texts, and the typed readers go through it, so a literal, a name
 * or a formula can stand in the same place. Names are sought from the innermost scope outwards,
 * also from within formulas. SetAll and SetDefaults store values already resolved, and SetAll must
 * run first where both are used.
 */
#include "tools/asset_builder/Scope.h"

#include <limits>
#include <span>

#include <fmt/format.h>

#include "platform/base/Formula.h"
#include "platform/base/Text.h"

namespace kavrel::builder {
namespace {

/// Eases through pairs of time and value.
float Keys(float time, std::span<const float> keys) {
    // Drops pairs until the time lies before the second one left; the times must therefore ascend.
    // Past the last key its value holds. With keys 0, 0, 1, 10 at time 0.25, the eased t is
    // 0.15625 and the result 1.5625.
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
        // Seeds count in steps of 1/64, so 0 and 0.001 give the same result. Their order matters,
        // because each is mixed into the hash of those before it.
        hash = (hash ^ static_cast<uint32_t>(RoundToInt(seed * 64))) * 0x85ebca6b;
        hash = (hash ^ hash >> 15) * 0xc2b2ae35;
        hash ^= hash >> 13;
    }
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and cannot round
    // up to 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

/// The common functions, and those that shape and move a model: random(seeds...) and, over the clip's time
/// "$t", wave(phase, cycles) and keys(time, value, ...).
const Formulas<float>& ModelFormulas() {
    using Arguments = std::span<const float>;
    using Variables = Formulas<float>::Variables;
    static const Formulas<float> formulas =
        Formulas<float>()
            .Define("random", 1, std::numeric_limits<int>::max(),
                    [](Arguments x, const Variables&) { return Scatter(x); })
            .Define("wave", 1, 2,
                    [](Arguments x, const Variables& variables) {
                        const float cycles = x.size() == 1 ? 1 : x[1];
                        // The phase is in turns, not radians: at time 0, a phase of 0.25 gives the
                        // peak, 1.
                        return std::sin(2 * kPi * (variables("t") * cycles + x[0]));
                    })
            .Define("keys", 2, std::numeric_limits<int>::max(), [](Arguments x, const Variables& variables) {
                // Keys reads its values two at a time and relies on this check.
                if (x.size() % 2 != 0) throw DataError("keys come in pairs of time and value");
                return Keys(variables("t"), x);
            });
    return formulas;
}

}  // namespace

void Scope::SetAll(const Json* values, const Scope& source) {
    if (!values) return;
    for (const auto& [name, value] : values->AsObject())
        AtKey(name, [&] { Set(name, source.Resolve(value)); });
}

void Scope::SetDefaults(const Json* defaults) {
    if (!defaults) return;
    for (const auto& [name, value] : defaults->AsObject()) {
        // Only this scope's own values count. A value of the same name further out does not
        // replace the default.
        if (!m_values.Find(name)) AtKey(name, [&] { Set(name, Resolve(value)); });
    }
}

const Json& Scope::Get(std::string_view name) const {
    if (const Json* value = m_values.Find(name)) return *value;
    if (!m_outer) throw DataError(fmt::format("nothing is named \"{}\"", name));
    return m_outer->Get(name);
}

// Resolves one step and does not look into arrays or objects: the "$w" in ["$w", 2] stays a text
// until a reader such as Numbers takes it, in the scope of that reader.
Json Scope::Resolve(const Json& value) const {
    if (!value.IsString()) return value;
    const std::string_view text = value.AsString();
    if (text.starts_with('$')) return Get(text.substr(1));
    if (text.starts_with('=')) {
        const float value = ModelFormulas().Evaluate(
            text.substr(1), [this](std::string_view name) { return Get(name).AsFloat(); });
        return static_cast<double>(value);
    }
    return value;
}

float Scope::Number(const Json& value) const { return Resolve(value).AsFloat(); }

std::vector<float> Scope::Numbers(const Json& list) const {
    const Json resolved = Resolve(list);
    // A lone number passes for a list of one, which lets a shape accept 2 as well as [2].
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

// The fallback serves only a missing key; a value that is present but unreadable is an error that
// names the key.
float Scope::Number(const Json& object, std::string_view key, float fallback) const {
    const Json* value = object.Find(key);
    return value ? AtKey(key, [&] { return Number(*value); }) : fallback;
}

Vector3 Scope::Vector(const Json& object, std::string_view key, Vector3 fallback) const {
    const Json* value = object.Find(key);
    return value ? AtKey(key, [&] { return Vector(*value); }) : fallback;
}

std::string Scope::Text(const Json& object, std::string_view key, std::string_view fallback) const {
    const Json* value = object.Find(key);
    // The lambda returns a copy of the string, because Resolve yields a temporary and a reference
    // into it would dangle.
    return value ? AtKey(key, [&] { return Resolve(*value).AsString(); }) : std::string(fallback);
}

// Makes a misspelt key an error where the readers would silently use their fallback.
void CheckKeys(const Json& object, std::string_view known) {
    const std::vector<std::string_view> names = Split(known, ' ');
    for (const auto& [key, value] : object.AsObject()) {
        if (std::ranges::find(names, key) == names.end()) throw DataError("unknown key \"" + key + '"');
    }
}

}  // namespace kavrel::builder
