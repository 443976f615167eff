#pragma once

#include <optional>

#include "platform/base/Log.h"
#include "platform/scene/Event.h"
#include "tuning/values/TickedValue.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// A tuned value: one entry, an array read by position, or a curve over ticks. Only the registry changes it.
template <class T>
class DosedValue {
public:
    using ValueChangedCallback = Delegate<T>;

    explicit DosedValue(T value) { Store({{0, value}}); }
    explicit DosedValue(const std::vector<T>& values) : type(DosedValueType::Array) {
        std::vector<TickedValue<T>> entries;
        for (const T& value : values) entries.push_back({static_cast<float>(entries.size()), value});
        Store(std::move(entries));
    }
    DosedValue(std::vector<TickedValue<T>> entries, bool interpolates)
        : type(DosedValueType::Function), interpolate(interpolates) {
        std::ranges::sort(entries, SortsBefore, &TickedValue<T>::tick);
        Store(std::move(entries));
    }
    DosedValue(const DosedValue&) = delete;

    /// These three give the first entry, whatever the form.
    const T& GetValue() const { return first; }
    operator const T&() const { return first; }
    const T* operator->() const { return &first; }

    /// An array wraps round at both ends; a curve is flat beyond its ends.
    T GetValue(float index) const {
        if (type == DosedValueType::Array) return data[Slot(index)].value;
        if (type == DosedValueType::Single || index < data[0].tick) return first;
        for (size_t k = 0; k + 1 < data.size(); ++k) {
            if (index < data[k + 1].tick)
                return interpolate ? data[k].Interpolate(data[k + 1], index) : data[k].value;
        }
        return data.back().value;
    }

    std::vector<T> GetValues() const {
        std::vector<T> values;
        for (const TickedValue<T>& entry : data) values.push_back(entry.value);
        return values;
    }

    /// The callback gets the first entry, now and after each change. Adding it again does nothing.
    void AddSync(const ValueChangedCallback& callback) {
        if (!callback || std::ranges::count(_sync, callback) > 0) return;
        _sync.push_back(callback);
        callback(first);
    }
    void RemoveSync(const ValueChangedCallback& callback) { std::erase(_sync, callback); }

    std::string ToString() const {
        if (type == DosedValueType::Single) return ValueText(first);
        const bool ticked = type == DosedValueType::Function;
        std::string items;
        for (const TickedValue<T>& entry : data) {
            if (&entry != data.data()) items += ", ";
            items += (ticked ? ValueText(entry.tick) + ": " : "") + ValueText(entry.value);
        }
        return (ticked ? "Function (" : "Array (") + items + ")";
    }

private:
    friend class DosedValueWrapper;

    void Store(std::vector<TickedValue<T>> entries) {
        first = entries.at(0).value;
        data = std::move(entries);
    }

    size_t Slot(float index) const {
        const auto count = std::ssize(data);
        return (ToInt(index) % count + count) % count;
    }

    void FireSync() {
        std::erase_if(_sync, [](const ValueChangedCallback& callback) { return !callback; });
        for (const ValueChangedCallback& callback : std::vector(_sync)) {
            try {
                callback(first);
            } catch (const std::exception& failure) {
                Log::Exception(failure);
            }
        }
    }

    /// A copy of the first entry's value, so that the usual read is one load.
    T first{};
    std::vector<TickedValue<T>> data;
    DosedValueType type = DosedValueType::Single;
    bool interpolate = false;
    std::vector<ValueChangedCallback> _sync;
};

/// A place in the table that can be given a new value. The registry stays with the first one.
template <class T>
class ReplaceableValue {
public:
    explicit ReplaceableValue(T value) : m_original(value) {}

    void Replace(T value) { m_replacement.emplace(value); }
    DosedValue<T>& Current() { return m_replacement ? *m_replacement : m_original; }
    const T& GetValue() const { return m_replacement ? m_replacement->GetValue() : m_original.GetValue(); }
    operator const T&() const { return GetValue(); }

private:
    friend class DosedValueWrapper;
    DosedValue<T> m_original;
    std::optional<DosedValue<T>> m_replacement;
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
