#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrel {

/// The hash of a name, standing for it where it is looked up often: shader properties, animator parameters.
struct NameId {
    uint32_t hash = 0;

    constexpr NameId() = default;
    constexpr NameId(std::string_view name) : hash(2166136261u) {
        for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    constexpr bool operator==(const NameId&) const = default;
};

}  // namespace kavrel
