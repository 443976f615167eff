#pragma once

#include <utility>

#include "kit/values/ValueRules.h"
#include "platform/scene/Event.h"

namespace kavrel::Lanthorn {

/// A value that tells its observers of each real change.
template <class T>
class ObservableValue {
public:
    using OnValueChanged = Delegate<T>;

    ObservableValue() = default;
    explicit ObservableValue(T initial) : value(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    virtual ~ObservableValue() = default;

    Event<T> onValueChanged;

    /// Lists the observer once, last, and calls it with the present value.
    void RegisterObserver(const OnValueChanged& observer) {
        if (!observer) return;
        onValueChanged.Remove(observer);
        onValueChanged.Add(observer);
        observer(value);
    }
    void UnregisterObserver(const OnValueChanged& observer) { onValueChanged.Remove(observer); }

    virtual void SetValue(T newValue) {
        if (SameValue(newValue, value)) return;
        value = newValue;
        onValueChanged(newValue);
    }
    const T& GetValue() const { return value; }
    operator T() const { return value; }
    std::string ToString() const { return ValueText(value); }

private:
    T value{};
};

/// Ordered by its key alone.
template <class T>
struct KeyValue {
    float key = 0;
    T value{};

    bool operator<(const KeyValue& other) const { return SortsBefore(key, other.key); }
};

}  // namespace kavrel::Lanthorn
