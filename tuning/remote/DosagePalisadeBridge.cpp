/*
 * Overrides tuned values with remote ones. On the first call in a world the DVR variables are read
 * into a table keyed by lower-case name; later calls just look a wrapper's name up there. The
 * DOSAGE_SETUP variable is unpacked into the same table, and its entries win over plain variables
 * of the same name.
 */
#include "tuning/remote/DosagePalisadeBridge.h"

#include <set>

#include "platform/base/Text.h"
#include "tuning/remote/DosagePalisadeParser.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

using Table = std::map<std::string, DosagePalisadeValue>;

// Empty means not loaded yet; a loaded table may still have no entries.
WorldLocal<std::optional<Table>> nameToDynamicVariable;

const char* KindOf(const Json& value) {
    // Integers are tested before numbers in general, so 3 is "Int64" and 3.5 is "Double".
    return value.IsBool()      ? "Boolean"
           : value.IsInteger() ? "Int64"
           : value.IsNumber()  ? "Double"
           : value.IsArray()   ? "Array"
                               : "Object";
}

/// A fault in the setup's own form drops the whole setup, and nothing else: the other variables still apply.
/// A value within it that cannot be read costs only that value.
void LoadSetupText(const std::string& text, Table& table) {
    std::set<std::string> names;
    std::optional<std::string> twice;
    // Collected apart, so that a setup found faulty halfway leaves `table` untouched.
    Table setup;
    const bool wellFormed =
        DosagePalisadeParser::ParseSetup(text, [&](const std::string& name, DosagePalisadeValue value) {
            if (!names.insert(name).second && !twice) twice = name;
            setup.insert_or_assign(ToLower(name), std::move(value));
        });
    if (wellFormed && twice) {
        return Log::Error("DOSAGE_SETUP names \"{}\" twice, and is dropped.", *twice);
    }
    if (!wellFormed) {
        return Log::Error(
            "Kestrelkit's DVR value for DOSAGE_SETUP has incorrect format ({0}). Please contact your PM.",
            text);
    }
    // Overwrites, whereas Load adds plain variables with try_emplace: with Speed 5 as a variable
    // and 7 in the setup, 7 holds whichever is read first.
    for (auto& [name, value] : setup) table.insert_or_assign(name, std::move(value));
}

void LoadSetup(const Json& setup, Table& table) {
    if (setup.IsString()) {
        // The word "null" in a string counts as no setup, like a JSON null, and logs nothing.
        if (!EqualsIgnoreCase(setup.AsString(), "null")) LoadSetupText(setup.AsString(), table);
    } else if (!setup.IsNull() && Application::IsDebugBuild()) {
        Log::Error(
            "Kestrelkit's DVR value for DOSAGE_SETUP is not a string (received {0}). Please contact your PM.",
            KindOf(setup));
    }
}

void Load(Table& table) {
    const DVR* source = World::Find<DVR>();
    if (!source) {
        // A warning, since this is how every build without the SDK starts.
        if (Application::IsDebugBuild()) {
            Log::Warning("Kestrelkit's DVR class not found. Please make sure you have Kestrelkit properly "
                         "configured.");
        }
        return;
    }
    for (const auto& [name, value] : source->variables) {
        if (name == "DOSAGE_SETUP") {
            LoadSetup(value, table);
        } else {
            table.try_emplace(ToLower(name), value);
        }
    }
}

void Apply(const DosagePalisadeValue& remote, DosedValueWrapper& wrapper) {
    if (remote.data.empty()) return;
    // The first entry speaks for them all, and a mismatch leaves the wrapper as it was.
    if (const TunedType type = remote.data[0].value.Type(); type != wrapper.enclosedType) {
        return Log::Error(
            "Trying to stuff values of type \"{0}\" into DosedValue \"{1}\" of type \"{2}\". Ignoring.",
            TypeHelper::ToCode(type), wrapper.name, TypeHelper::ToCode(wrapper.enclosedType));
    }
    wrapper.SetDosedValueType(remote.valueType);
    wrapper.SetArray(remote.data);
}

}  // namespace

void DosagePalisadeBridge::CheckPalisadeConfig(DosedValueWrapper& wrapper) {
    try {
        std::optional<Table>& table = *nameToDynamicVariable;
        // The table exists before Load fills it, so a load that throws is not tried again for the
        // next wrapper.
        if (!table) Load(table.emplace());
        if (const auto found = table->find(ToLower(wrapper.name)); found != table->end())
            Apply(found->second, wrapper);
    } catch (const std::exception& failure) {
        // Logged and not passed on, so a remote value that fails to apply does not stop the
        // caller.
        Log::Exception(failure);
    }
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
