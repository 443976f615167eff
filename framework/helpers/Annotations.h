#pragma once

#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

// Notes for whoever edits a setting, put on its field with `Type::Attribute`. They change nothing in the
// game.

/// The list has one element for each value of an enumeration.
struct EnumNamedArrayAttribute {};
/// The number is a layer.
struct LayerAttribute {};
/// The pair of numbers is a range within these limits.
struct MinMaxAttribute {
    float m_minLimit = 0;
    float m_maxLimit = 0;
    int m_decimalPlace = 2;
    float m_step = 0.01f;
};

namespace EnumHelper {

/// An enumeration puts attributes on its values with an `Attributes AttributesOf(Enum)` beside it. Throws
/// std::out_of_range for a value without a name.
template <class T, class Enum>
std::optional<T> GetAttributeOfType(Enum value) {
    if (EnumName(value).empty()) throw std::out_of_range("the value has no name");
    if constexpr (requires { AttributesOf(value); }) {
        const Attributes attributes = AttributesOf(value);
        if (const T* found = attributes.Find<T>()) return *found;
    }
    return std::nullopt;
}

}  // namespace EnumHelper

}  // namespace kavrel::inline NarvLib
