#pragma once

#include <deque>
#include <functional>

#include "tuning/values/AnyValue.h"
#include "tuning/values/DosedValue.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// Reads and changes one tuned value without knowing its type. Each change is announced to the value's
/// subscribers. When the wrapper goes, the value is put back as it was found.
class DosedValueWrapper {
public:
    template <class T>
    DosedValueWrapper(std::string valueName, DosedValue<T>& source);
    template <class T>
    DosedValueWrapper(std::string valueName, ReplaceableValue<T>& source);
    DosedValueWrapper(const DosedValueWrapper&) = delete;
    ~DosedValueWrapper() { restore(); }

    const std::string name;
    const TunedType enclosedType;

    DosedValueType GetDosedValueType() const { return dosedValueType; }
    void SetDosedValueType(DosedValueType form);
    bool GetInterpolate() const { return interpolate; }
    void SetInterpolate(bool on);
    const Entries& GetData() const { return data; }
    /// In the order given. Throws as `Check` does, having changed nothing.
    void SetArray(Entries entries);
    /// Throws a DataError unless there are entries, and all are of this value's type.
    void Check(const Entries& entries) const;

    /// The live value as the game reads it: its first entry, or at an index.
    std::function<AnyValue(std::optional<float> index)> Read;

private:
    DosedValueType& dosedValueType;
    bool& interpolate;
    Entries data;
    std::function<void()> store;
    std::function<void()> fireSync;
    std::function<void()> restore;
};

/// Every tuned value by name, in the table's order. Its first use in a world applies the remote overrides.
class DosedValueCollection {
public:
    static std::deque<DosedValueWrapper>& Values();
    static std::vector<std::string> Names();
    static bool HasName(std::string_view name);
    static DosedValueWrapper& GetValue(std::string_view name);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
