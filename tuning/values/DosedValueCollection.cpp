#include "tuning/values/DosedValueCollection.h"

#include "platform/base/Json.h"
#include "platform/scene/World.h"
#include "tuning/Dosage.h"
#include "tuning/remote/DosagePalisadeBridge.h"

namespace kavrel::Lanthorn::Internal::Dosage {

template <class T>
DosedValueWrapper::DosedValueWrapper(std::string valueName, DosedValue<T>& source)
    : name(std::move(valueName)),
      enclosedType(TunedTypeOf<T>()),
      dosedValueType(source.type),
      interpolate(source.interpolate) {
    for (const TickedValue<T>& entry : source.data) data.push_back({entry.tick, entry.value});
    Read = [&source](std::optional<float> index) {
        return index ? source.GetValue(*index) : source.GetValue();
    };
    fireSync = [&source] { source.FireSync(); };
    store = [this, &source] {
        std::vector<TickedValue<T>> entries;
        for (const Entry& entry : data) entries.push_back({entry.tick, entry.value.As<T>()});
        source.Store(std::move(entries));
    };
    restore = [&source, entries = source.data, form = source.type, interpolates = source.interpolate] {
        source.Store(entries);
        source.type = form;
        source.interpolate = interpolates;
        source._sync.clear();
    };
}

template <class T>
DosedValueWrapper::DosedValueWrapper(std::string valueName, ReplaceableValue<T>& source)
    : DosedValueWrapper(std::move(valueName), source.m_original) {
    Read = [&source](std::optional<float> index) {
        return index ? source.Current().GetValue(*index) : source.GetValue();
    };
    restore = [&source, restoreOriginal = restore] {
        source.m_replacement.reset();
        restoreOriginal();
    };
}

void DosedValueWrapper::SetDosedValueType(DosedValueType form) {
    if (std::exchange(dosedValueType, form) != form) fireSync();
}

void DosedValueWrapper::SetInterpolate(bool on) {
    if (std::exchange(interpolate, on) != on) fireSync();
}

void DosedValueWrapper::SetArray(Entries entries) {
    Check(entries);
    data = std::move(entries);
    store();
    fireSync();
}

void DosedValueWrapper::Check(const Entries& entries) const {
    if (entries.empty()) throw DataError(fmt::format("{} needs at least one entry.", name));
    for (const Entry& entry : entries) {
        if (entry.value.Type() == enclosedType) continue;
        throw DataError(fmt::format("{} is of type {}, not {}.", name, TypeHelper::ToCode(enclosedType),
                                    TypeHelper::ToCode(entry.value.Type())));
    }
}

namespace {

struct Registry : System {
    std::deque<DosedValueWrapper> wrappers;

    void Load() {
#define TUNED(Type, name, ...) Add(#name, Lanthorn::Dosage::name);
#define REPLACEABLE TUNED
#include "tuning/Dosage.inc"
    }

    void Add(const char* name, auto& value) {
        DosagePalisadeBridge::CheckPalisadeConfig(wrappers.emplace_back(name, value));
    }
};

DosedValueWrapper* Find(std::string_view name) {
    auto& wrappers = DosedValueCollection::Values();
    const auto found = std::ranges::find(wrappers, name, &DosedValueWrapper::name);
    return found == wrappers.end() ? nullptr : &*found;
}

}  // namespace

std::deque<DosedValueWrapper>& DosedValueCollection::Values() {
    Registry& registry = World::Get<Registry>();
    if (registry.wrappers.empty()) registry.Load();
    return registry.wrappers;
}

std::vector<std::string> DosedValueCollection::Names() {
    std::vector<std::string> names;
    for (const DosedValueWrapper& wrapper : Values()) names.push_back(wrapper.name);
    return names;
}

bool DosedValueCollection::HasName(std::string_view name) { return Find(name) != nullptr; }

DosedValueWrapper& DosedValueCollection::GetValue(std::string_view name) {
    if (DosedValueWrapper* wrapper = Find(name)) return *wrapper;
    throw std::logic_error(fmt::format("The DosedValue \"{}\" does not exist.", name));
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
