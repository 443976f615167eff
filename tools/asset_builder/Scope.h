#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/Json.h"
#include "platform/base/Math.h"

namespace kavrel::builder {

/// Named values for the "$name" and "=arithmetic" texts of a source. It must not outlive the scope around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void Set(std::string_view name, Json value) { m_values[name] = std::move(value); }
    /// Sets each member of `values`, if any, as `source` reads it.
    void SetAll(const Json* values, const Scope& source);
    /// Sets the members of `defaults` that this scope lacks. Each may use those before it.
    void SetDefaults(const Json* defaults);
    /// Throws a DataError for an unknown name.
    const Json& Get(std::string_view name) const;

    /// What a "$" or "=" text stands for; any other value as it is.
    Json Resolve(const Json& value) const;
    float Number(const Json& value) const;
    std::vector<float> Numbers(const Json& list) const;
    /// One number stands for all three.
    Vector3 Vector(const Json& value) const;

    float Number(const Json& object, std::string_view key, float fallback) const;
    Vector3 Vector(const Json& object, std::string_view key, Vector3 fallback) const;
    std::string Text(const Json& object, std::string_view key, std::string_view fallback = {}) const;

private:
    const Scope* m_outer;
    Json m_values;
};

/// Runs `read`, and puts `key` in front of the message of a DataError that leaves it.
template <class F>
decltype(auto) AtKey(std::string_view key, F&& read) {
    try {
        return read();
    } catch (const DataError& failure) {
        throw DataError(std::string(key) + ": " + failure.what());
    }
}

/// Throws a DataError when `object` has a key that is not among the space-separated `known` ones.
void CheckKeys(const Json& object, std::string_view known);

}  // namespace kavrel::builder
