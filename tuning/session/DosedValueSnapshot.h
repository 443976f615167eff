#pragma once

#include <deque>
#include <set>

#include "kit/values/BrokerBool.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// One tuned value as the session file holds it.
struct SerializedDosedValueSnapshot {
    std::string dosedValueName;
    DosedValueType dosedValueType = DosedValueType::Single;
    bool interpolate = false;
    Entries array;

    bool operator==(const SerializedDosedValueSnapshot&) const = default;
};

/// An editable copy of a tuned value's entries. It always holds at least one.
class TickedValueArray {
public:
    explicit TickedValueArray(Entries entries);

    const Entries& GetArray() const { return array; }
    float GetTick(int index) const { return array.at(index).tick; }
    const AnyValue& GetValue(int index) const { return array.at(index).value; }
    /// These two answer whether anything changed.
    bool SetTick(int index, float tick);
    bool SetValue(int index, const AnyValue& value);
    /// The new entry lies halfway between its neighbours, or one tick beyond an end.
    void AddValue(int position);
    void RemoveValue(int position);

    /// Compares only what `form` reads.
    bool IsSame(const Entries& other, DosedValueType form) const;
    std::string ToConstructor(DosedValueType form, bool interpolate) const;

private:
    Entries array;
};

/// A tuned value under edit. Edits reach the live value at once; the snapshot remembers where it started.
class DosedValueSnapshot {
public:
    explicit DosedValueSnapshot(const DosedValueWrapper& wrapper);
    /// Starts from the live value. The record's state is current, but not live before `Apply`.
    explicit DosedValueSnapshot(const SerializedDosedValueSnapshot& record);

    const std::string& name() const { return dosedValueName; }
    DosedValueWrapper& GetWrapper() const { return DosedValueCollection::GetValue(dosedValueName); }
    bool IsDirty() const { return isDirty; }
    void Revert();
    /// Throws, having changed nothing, when the entries are not of the live value's type.
    void Apply();
    SerializedDosedValueSnapshot Serialize() const;

    DosedValueType GetDosedValueType() const { return currentDosedValueType; }
    void SetDosedValueType(DosedValueType form);
    bool GetInterpolate() const { return currentInterpolate; }
    void SetInterpolate(bool interpolate);

    int GetValueCount() const { return static_cast<int>(currentArray.GetArray().size()); }
    float GetTick(int index) const { return currentArray.GetTick(index); }
    void SetTick(int index, float tick);
    const AnyValue& GetValue(int index) const { return currentArray.GetValue(index); }
    void SetValue(int index, const AnyValue& value);
    /// The live value takes the new count only with the next edit of a tick or a value.
    void AddValue(int position);
    void RemoveValue(int position);

    std::string ToCodeLine() const;
    std::string ToRevertedCodeLine() const;
    static std::string ToCodeLine(TunedType type, std::string_view name, std::string_view constructor);

private:
    void SetDirty(const char* reason, bool dirty);
    void CheckEntries();
    void WriteEntries();

    std::string dosedValueName;
    DosedValueType startDosedValueType;
    DosedValueType currentDosedValueType;
    bool startInterpolate;
    bool currentInterpolate;
    Entries startArray;
    TickedValueArray currentArray;
    BrokerBool isDirty;
};

/// The snapshots of a tuning session, in a fixed order.
class DosedValuesSetup {
public:
    DosedValuesSetup();
    explicit DosedValuesSetup(const std::set<std::string>& names);
    /// The records that the registry knows, then the values that have none. Throws on a name given twice.
    explicit DosedValuesSetup(const std::vector<SerializedDosedValueSnapshot>& records);

    DosedValuesSetup(DosedValuesSetup&&) = default;

    int Count() const { return static_cast<int>(snapshots.size()); }
    std::vector<std::string> Names() const;
    auto begin() { return snapshots.begin(); }
    auto end() { return snapshots.end(); }
    DosedValueSnapshot& GetSnapshot(std::string_view name);
    std::vector<SerializedDosedValueSnapshot> Serialize() const;

private:
    DosedValueSnapshot* Find(std::string_view name);
    void AddMissing();

    std::deque<DosedValueSnapshot> snapshots;
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
