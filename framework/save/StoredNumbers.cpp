/*
 * Clamps a record's ranged int fields after a read, going by the names in the saved object, so a
 * field the save leaves out keeps its value.
 */
#include "framework/save/StoredNumbers.h"

#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void KeepInStoredRange(const TypeInfo& type, const Json& read, void* record) {
    for (const auto& [name, value] : read.AsObject()) {
        const FieldInfo* field = type.FindField(name);
        const StoredRange* range = field ? field->attributes.Find<StoredRange>() : nullptr;
        if (!range) continue;
        // The cast below writes through a raw offset, which only a plain int field can take.
        if (field->IsProperty() || *field->value->type != typeid(int))
            throw std::logic_error(fmt::format("{}.{} has a range but is no int field", type.Name(), name));
        int& count = *reinterpret_cast<int*>(static_cast<std::byte*>(record) + field->offset);
        count = range->Apply(count);
    }
}

}  // namespace kavrel::inline NarvLib
