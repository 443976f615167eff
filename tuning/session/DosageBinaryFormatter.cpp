#include "tuning/session/DosageBinaryFormatter.h"

#include "kit/data/StoredClass.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

const NrbfClass kSnapshot =
    StoredRecord("Lanthorn.Internal.Dosage.Serialization.SerializedDosedValueSnapshot");
const NrbfClass kForm = StoredValue("DosedValueType");
const NrbfClass kTicked = StoredValue("Lanthorn.Internal.Dosage.TickedValue`1");
const NrbfClass kRanged = StoredValue("Lanthorn.Ranged`1");
const NrbfClass kReference = StoredValue("Lanthorn.ObjectReference");
const NrbfClass kColor = StoredValue("Kavrel.Color");
const NrbfClass kVector2 = StoredValue("Kavrel.Vector2");
const NrbfClass kVector3 = StoredValue("Kavrel.Vector3");

struct ScalarWriter {
    NrbfValue operator()(const auto& plain) const { return plain; }
    NrbfValue operator()(const Vector2& v) const { return NrbfRecord{kVector2, {{"x", v.x}, {"y", v.y}}}; }
    NrbfValue operator()(const Vector3& v) const {
        return NrbfRecord{kVector3, {{"x", v.x}, {"y", v.y}, {"z", v.z}}};
    }
    NrbfValue operator()(const Color& c) const {
        return NrbfRecord{kColor, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}};
    }
    NrbfValue operator()(const ObjectReference& reference) const {
        return NrbfRecord{kReference, {{"_guid", reference.guid ? NrbfValue(*reference.guid) : NrbfValue()}}};
    }
};

NrbfClass ClassOf(const NrbfValue& value) {
    if (value.Is<bool>()) return NrbfClass::Of<bool>();
    if (value.Is<int>()) return NrbfClass::Of<int>();
    if (value.Is<float>()) return NrbfClass::Of<float>();
    if (value.Is<std::string>()) return NrbfClass::Of<std::string>();
    return value.As<NrbfRecord>().type;
}

NrbfValue WriteValue(const AnyValue& value) {
    const NrbfValue first = std::visit(ScalarWriter(), value.first);
    if (!value.second) return first;
    return NrbfRecord{kRanged.For({ClassOf(first)}),
                      {{"min", first}, {"max", std::visit(ScalarWriter(), *value.second)}}};
}

NrbfValue WriteSnapshot(const SerializedDosedValueSnapshot& record) {
    NrbfArray entries{kTicked.For({ClassOf(WriteValue(record.array.at(0).value))})};
    for (const Entry& entry : record.array) {
        entries.items.push_back(
            NrbfRecord{entries.elementType, {{"tick", entry.tick}, {"value", WriteValue(entry.value)}}});
    }
    return NrbfRecord{
        kSnapshot,
        {{"dosedValueName", record.dosedValueName},
         {"dosedValueType", NrbfRecord{kForm, {{"value__", static_cast<int>(record.dosedValueType)}}}},
         {"interpolate", record.interpolate},
         {"array", std::move(entries), "System.Array"}}};
}

Scalar ReadScalar(const NrbfValue& value) {
    if (value.Is<bool>()) return value.As<bool>();
    if (value.Is<int>()) return value.As<int>();
    if (value.Is<float>()) return value.As<float>();
    if (value.Is<std::string>()) return value.As<std::string>();

    const NrbfRecord& record = value.As<NrbfRecord>();
    const auto number = [&](const char* member) { return record.At(member).As<float>(); };
    if (record.type.IsSameAs(kVector2)) return Vector2(number("x"), number("y"));
    if (record.type.IsSameAs(kVector3)) return Vector3(number("x"), number("y"), number("z"));
    if (record.type.IsSameAs(kColor)) return Color(number("r"), number("g"), number("b"), number("a"));
    const NrbfValue& guid = value.AsRecord(kReference).At("_guid");
    return guid.Is<std::monostate>() ? ObjectReference() : ObjectReference{guid.As<std::string>()};
}

AnyValue ReadValue(const NrbfValue& value) {
    const auto* range = std::get_if<NrbfRecord>(&value);
    if (!range || !range->type.name.starts_with(kRanged.name)) return {ReadScalar(value), std::nullopt};
    value.AsRecord(kRanged.For({ClassOf(range->At("min"))}));
    AnyValue result(ReadScalar(range->At("min")), ReadScalar(range->At("max")));
    if (result.first.index() != result.second->index())
        throw DataError("A stored range has ends of two types.");
    return result;
}

DosedValueType ReadForm(const NrbfValue& value) {
    const auto form = static_cast<DosedValueType>(value.AsRecord(kForm).At("value__").As<int>());
    if (form < DosedValueType::Single || form > DosedValueType::Function)
        throw DataError("A stored form is unknown.");
    return form;
}

SerializedDosedValueSnapshot ReadSnapshot(const NrbfRecord& stored) {
    SerializedDosedValueSnapshot record{stored.At("dosedValueName").As<std::string>(),
                                        ReadForm(stored.At("dosedValueType")),
                                        stored.At("interpolate").As<bool>()};
    const NrbfArray& entries = stored.At("array").As<NrbfArray>();
    for (const NrbfValue& item : entries.items) {
        const NrbfRecord& entry = item.AsRecord(entries.elementType);
        record.array.push_back({entry.At("tick").As<float>(), ReadValue(entry.At("value"))});
    }
    return record;
}

}  // namespace

std::string DosageBinaryFormatter::Serialize(const std::vector<SerializedDosedValueSnapshot>& records) {
    NrbfArray root{kSnapshot};
    for (const SerializedDosedValueSnapshot& record : records) root.items.push_back(WriteSnapshot(record));
    return Nrbf::Write(std::move(root));
}

std::vector<SerializedDosedValueSnapshot> DosageBinaryFormatter::Deserialize(std::string_view stream) {
    const NrbfValue root = Nrbf::Read(stream, {kSnapshot.name, kForm.name, kTicked.name, kRanged.name,
                                               kReference.name, kColor.name, kVector2.name, kVector3.name});
    std::vector<SerializedDosedValueSnapshot> records;
    for (const NrbfValue& item : root.AsArrayOf(kSnapshot))
        records.push_back(ReadSnapshot(item.AsRecord(kSnapshot)));
    return records;
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
