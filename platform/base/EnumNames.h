#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of an `enum class`, read from the compiler so that no list has to repeat them.
// Only values from 0 to 39 have names.
namespace kavrel {
namespace detail {

template <auto Value>
constexpr std::string_view SpellEnumerator() {
    // "... [with auto Value = Team::ZOMBIE; ...]", or "... = (Team)7" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(I)>()...};
}
(std::make_integer_sequence<int, 40>());

}  // namespace detail

/// Indexed by value; empty where a value has no name.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::kEnumNames<Enum>;
}

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

}  // namespace kavrel
