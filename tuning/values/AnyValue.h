#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/values/ObjectReference.h"
#include "kit/values/Ranged.h"
#include "tuning/values/TickedValue.h"

namespace kavrel::Lanthorn::Internal::Dosage {

using Scalar = std::variant<bool, int, float, std::string, Vector2, Vector3, Color, ObjectReference>;

struct TunedType {
    size_t scalar = 0;  ///< An alternative of `Scalar`.
    bool ranged = false;

    bool operator==(const TunedType&) const = default;
};

/// A value of any type that can be tuned: a scalar, or a range between two scalars of one type.
struct AnyValue {
    Scalar first;
    std::optional<Scalar> second;

    AnyValue() = default;
    AnyValue(Scalar scalar, std::optional<Scalar> max) : first(std::move(scalar)), second(std::move(max)) {}
    template <class T>
    requires std::constructible_from<Scalar, std::in_place_type_t<T>, T> AnyValue(T scalar)
        : first(std::in_place_type<T>, std::move(scalar)) {}
    template <class T>
    AnyValue(const Ranged<T>& range) : first(range.min), second(range.max) {}

    TunedType Type() const { return {first.index(), second.has_value()}; }
    template <class T>
    bool Is() const {
        return Type() == AnyValue(T{}).Type();
    }
    /// Throws when the value is of another type.
    template <class T>
    T As() const {
        if constexpr (requires { &T::min; }) {
            return {std::get<decltype(T::min)>(first), std::get<decltype(T::max)>(second.value())};
        } else {
            return std::get<T>(first);
        }
    }

    static AnyValue Interpolate(const AnyValue& a, const AnyValue& b, float rate);
    bool operator==(const AnyValue& other) const;
    std::string ToString() const;
};

template <class T>
TunedType TunedTypeOf() {
    return AnyValue(T{}).Type();
}

using Entry = TickedValue<AnyValue>;
using Entries = std::vector<Entry>;

/// Types and values as the tuning editor's code export writes them.
class TypeHelper {
public:
    static std::string ToCode(TunedType type);
    static std::string ToCode(const AnyValue& value);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
