#include "tuning/session/DosedValueSnapshot.h"

#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

constexpr const char* kFormDiffers = "form";
constexpr const char* kInterpolationDiffers = "interpolation";
constexpr const char* kEntriesDiffer = "entries";

Entry Between(const Entry& before, const Entry& after) {
    // The ratio is given outright: worked out from two equal ticks, it would be 0 / 0.
    return {(before.tick + after.tick) * 0.5f, AnyValue::Interpolate(before.value, after.value, 0.5f)};
}

}  // namespace

TickedValueArray::TickedValueArray(Entries entries) : array(std::move(entries)) {
    if (array.empty()) throw DataError("A tuned value needs at least one entry.");
}

bool TickedValueArray::SetTick(int index, float tick) {
    if (SameValue(GetTick(index), tick)) return false;
    array[index].tick = tick;
    return true;
}

bool TickedValueArray::SetValue(int index, const AnyValue& value) {
    if (value.Type() != GetValue(index).Type()) throw DataError("An entry cannot change its type.");
    if (GetValue(index) == value) return false;
    array[index].value = value;
    return true;
}

void TickedValueArray::AddValue(int position) {
    if (position >= std::ssize(array)) {
        array.push_back({array.back().tick + 1, array.back().value});
        return;
    }
    position = std::max(position, 0);
    const Entry before = position > 0 ? array[position - 1] : Entry{array[0].tick - 2, array[0].value};
    array.insert(array.begin() + position, Between(before, array[position]));
}

void TickedValueArray::RemoveValue(int position) {
    if (array.size() < 2 || position < 0 || position >= std::ssize(array)) {
        throw std::out_of_range("That entry cannot be removed.");
    }
    array.erase(array.begin() + position);
}

bool TickedValueArray::IsSame(const Entries& other, DosedValueType form) const {
    switch (form) {
        case DosedValueType::Single: return array[0].value == other.at(0).value;
        case DosedValueType::Array: return std::ranges::equal(array, other, {}, &Entry::value, &Entry::value);
        case DosedValueType::Function: return array == other;
    }
    return true;
}

std::string TickedValueArray::ToConstructor(DosedValueType form, bool interpolate) const {
    if (form == DosedValueType::Single) return TypeHelper::ToCode(array[0].value);
    const std::string type = TypeHelper::ToCode(array[0].value.Type());
    std::vector<std::string> items;
    for (const Entry& entry : array) {
        const std::string value = TypeHelper::ToCode(entry.value);
        items.push_back(form == DosedValueType::Array ? value
                                                      : fmt::format("new TickedValue<{0}> ({1}, {2})", type,
                                                                    TypeHelper::ToCode(entry.tick), value));
    }
    if (form == DosedValueType::Array)
        return fmt::format("new {0} [] {{ {1} }}", type, fmt::join(items, ", "));
    return fmt::format("new TickedValue<{0}> [] {{ {1} }}, {2}", type, fmt::join(items, ", "), interpolate);
}

DosedValueSnapshot::DosedValueSnapshot(const DosedValueWrapper& wrapper)
    : dosedValueName(wrapper.name),
      startDosedValueType(wrapper.GetDosedValueType()),
      currentDosedValueType(startDosedValueType),
      startInterpolate(wrapper.GetInterpolate()),
      currentInterpolate(startInterpolate),
      startArray(wrapper.GetData()),
      currentArray(startArray) {}

DosedValueSnapshot::DosedValueSnapshot(const SerializedDosedValueSnapshot& record)
    : DosedValueSnapshot(DosedValueCollection::GetValue(record.dosedValueName)) {
    currentDosedValueType = record.dosedValueType;
    currentInterpolate = record.interpolate;
    currentArray = TickedValueArray(record.array);
    SetDirty(kFormDiffers, currentDosedValueType != startDosedValueType);
    SetDirty(kInterpolationDiffers, currentInterpolate != startInterpolate);
    CheckEntries();
}

void DosedValueSnapshot::Revert() {
    currentDosedValueType = startDosedValueType;
    currentInterpolate = startInterpolate;
    currentArray = TickedValueArray(startArray);
    isDirty.Reset();
    Apply();
}

void DosedValueSnapshot::Apply() {
    DosedValueWrapper& wrapper = GetWrapper();
    wrapper.Check(currentArray.GetArray());
    wrapper.SetDosedValueType(currentDosedValueType);
    wrapper.SetInterpolate(currentInterpolate);
    wrapper.SetArray(currentArray.GetArray());
}

SerializedDosedValueSnapshot DosedValueSnapshot::Serialize() const {
    return {dosedValueName, currentDosedValueType, currentInterpolate, currentArray.GetArray()};
}

void DosedValueSnapshot::SetDosedValueType(DosedValueType form) {
    if (form == currentDosedValueType) return;
    currentDosedValueType = form;
    SetDirty(kFormDiffers, form != startDosedValueType);
    GetWrapper().SetDosedValueType(form);
}

void DosedValueSnapshot::SetInterpolate(bool interpolate) {
    if (interpolate == currentInterpolate) return;
    currentInterpolate = interpolate;
    SetDirty(kInterpolationDiffers, interpolate != startInterpolate);
    GetWrapper().SetInterpolate(interpolate);
}

void DosedValueSnapshot::SetTick(int index, float tick) {
    if (currentArray.SetTick(index, tick)) WriteEntries();
}

void DosedValueSnapshot::SetValue(int index, const AnyValue& value) {
    if (currentArray.SetValue(index, value)) WriteEntries();
}

void DosedValueSnapshot::AddValue(int position) {
    currentArray.AddValue(position);
    CheckEntries();
}

void DosedValueSnapshot::RemoveValue(int position) {
    currentArray.RemoveValue(position);
    CheckEntries();
}

std::string DosedValueSnapshot::ToCodeLine() const {
    return ToCodeLine(GetValue(0).Type(), dosedValueName,
                      currentArray.ToConstructor(currentDosedValueType, currentInterpolate));
}

std::string DosedValueSnapshot::ToRevertedCodeLine() const {
    return ToCodeLine(startArray[0].value.Type(), dosedValueName,
                      TickedValueArray(startArray).ToConstructor(startDosedValueType, startInterpolate));
}

std::string DosedValueSnapshot::ToCodeLine(TunedType type, std::string_view name,
                                           std::string_view constructor) {
    return fmt::format("DosedValue<{0}> {1} = new DosedValue<{0}> ({2});", TypeHelper::ToCode(type), name,
                       constructor);
}

void DosedValueSnapshot::SetDirty(const char* reason, bool dirty) {
    if (dirty) {
        isDirty.Buy(reason);
    } else {
        isDirty.Sell(reason);
    }
}

void DosedValueSnapshot::CheckEntries() {
    SetDirty(kEntriesDiffer, !currentArray.IsSame(startArray, currentDosedValueType));
}

void DosedValueSnapshot::WriteEntries() {
    GetWrapper().SetArray(currentArray.GetArray());
    CheckEntries();
}

DosedValuesSetup::DosedValuesSetup() { AddMissing(); }

DosedValuesSetup::DosedValuesSetup(const std::set<std::string>& names) {
    for (const DosedValueWrapper& wrapper : DosedValueCollection::Values()) {
        if (names.contains(wrapper.name)) snapshots.emplace_back(wrapper);
    }
}

DosedValuesSetup::DosedValuesSetup(const std::vector<SerializedDosedValueSnapshot>& records) {
    for (const SerializedDosedValueSnapshot& record : records) {
        if (!DosedValueCollection::HasName(record.dosedValueName)) continue;
        if (Find(record.dosedValueName)) {
            throw DataError(fmt::format("The setup names \"{}\" twice.", record.dosedValueName));
        }
        snapshots.emplace_back(record);
    }
    AddMissing();
}

std::vector<std::string> DosedValuesSetup::Names() const {
    std::vector<std::string> names;
    for (const DosedValueSnapshot& snapshot : snapshots) names.push_back(snapshot.name());
    return names;
}

DosedValueSnapshot& DosedValuesSetup::GetSnapshot(std::string_view name) {
    if (DosedValueSnapshot* snapshot = Find(name)) return *snapshot;
    throw std::logic_error(fmt::format("This setup has no snapshot named \"{}\".", name));
}

std::vector<SerializedDosedValueSnapshot> DosedValuesSetup::Serialize() const {
    std::vector<SerializedDosedValueSnapshot> records;
    for (const DosedValueSnapshot& snapshot : snapshots) records.push_back(snapshot.Serialize());
    return records;
}

DosedValueSnapshot* DosedValuesSetup::Find(std::string_view name) {
    const auto found = std::ranges::find(snapshots, name, &DosedValueSnapshot::name);
    return found == snapshots.end() ? nullptr : &*found;
}

void DosedValuesSetup::AddMissing() {
    for (const DosedValueWrapper& wrapper : DosedValueCollection::Values()) {
        if (!Find(wrapper.name)) snapshots.emplace_back(wrapper);
    }
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
