/*
 * Reads, writes, copies and calls the described members of objects whose class is known only at
 * run time. An instance travels as an untyped pointer to the complete object, and adding a
 * member's offset gives the address to work on. Inherit, AddField and AddMethod fill the member
 * lists with the base's members first, an order that lookup by name depends on.
 */
#include "platform/scene/Type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/base/Text.h"

namespace kavrel {
namespace {

std::string DottedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(ReplaceAll(name.get(), "kavrel::", ""), "::", ".");
}

void* At(const void* instance, ptrdiff_t offset) {
    return static_cast<std::byte*>(const_cast<void*>(instance)) + offset;
}

// This cast gives the start of the complete object, even if Object is not its first base. Member
// offsets count from there.
const void* InstanceOf(const Object& object) { return dynamic_cast<const void*>(&object); }

void ReadField(const FieldInfo& field, const Json& json, const void* instance, const ReadContext& context) {
    if (!field.IsProperty()) return field.value->read(json, At(instance, field.offset), context);
    if (!field.setter) throw DataError("this cannot be set");
    // A property's offset leads to the part of the object that belongs to the declaring class,
    // which the setter casts to.
    field.setter(At(instance, field.offset), json, context);
}

Json WriteField(const FieldInfo& field, const void* instance) {
    if (!field.IsProperty()) return field.value->write(At(instance, field.offset));
    return field.getter ? field.getter(At(instance, field.offset)) : Json();
}

/// Searches from the end, so that a class's own member hides its base's.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

Json FieldInfo::Get(const Object& object) const { return WriteField(*this, InstanceOf(object)); }

void FieldInfo::Set(Object& object, const Json& json) const {
    ReadField(*this, json, InstanceOf(object), {});
}

std::shared_ptr<void> MethodInfo::ReadArgument(const Json& json, const ReadContext& context) const {
    if (!argument) return nullptr;
    std::shared_ptr<void> value = newArgument();
    if (!json.IsNull()) argument->read(json, value.get(), context);
    return value;
}

void MethodInfo::Invoke(Object& object, const void* value) const {
    function(At(InstanceOf(object), offset), value);
}

TypeInfo::TypeInfo(const std::type_info& type, Object* (*create)())
    : m_name(NameOf(type)), m_fullName(DottedName(type)), m_create(create) {}

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindMember(m_fields, name); }

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const { return FindMember(m_methods, name); }

std::unique_ptr<Object> TypeInfo::CreateObject(ObjectKind kind) const {
    std::unique_ptr<Object> object(m_create ? m_create() : nullptr);
    // Create casts the result without checking it, so a wrong kind has to be stopped here. The
    // unique_ptr then frees the object.
    if (!object || !kind.accepts(*object)) {
        throw DataError(fmt::format("{} cannot be made as a {}", m_name, NameOf(*kind.type)));
    }
    Stamp(*object);
    return object;
}

void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
    // The members of the base that was assumed give way; the new base brings them along again.
    if (m_base) {
        // Inherited members sit at the front, so erasing as many as the base has leaves the
        // class's own.
        m_fields.erase(m_fields.begin(), m_fields.begin() + std::ssize(m_base->m_fields));
        m_methods.erase(m_methods.begin(), m_methods.begin() + std::ssize(m_base->m_methods));
    }
    m_base = &base;
    // An order of 0 counts as unset, while any other order given before the base is kept.
    if (m_wakeOrder == 0) m_wakeOrder = base.m_wakeOrder;
    m_fields.insert(m_fields.begin(), base.m_fields.begin(), base.m_fields.end());
    m_methods.insert(m_methods.begin(), base.m_methods.begin(), base.m_methods.end());
    // The copied offsets are relative to the base. A field at 8 in a base that lies at 16 ends up
    // at 24.
    for (size_t i = 0; i < base.m_fields.size(); ++i) m_fields[i].offset += offset;
    for (size_t i = 0; i < base.m_methods.size(); ++i) m_methods[i].offset += offset;
    // The inserts can move the members in memory, so a pointer to the attributes of one of them
    // would dangle.
    m_latestAttributes = &m_attributes;
}

FieldInfo& TypeInfo::AddField(std::string_view name, const ValueType& value, ptrdiff_t offset) {
    m_fields.push_back({std::string(name), &value, offset});
    m_latestAttributes = &m_fields.back().attributes;
    return m_fields.back();
}

MethodInfo& TypeInfo::AddMethod(std::string_view name) {
    m_methods.push_back({std::string(name)});
    m_latestAttributes = &m_methods.back().attributes;
    return m_methods.back();
}

void TypeInfo::Read(const Json& json, void* instance, const ReadContext& context) const {
    for (const auto& member : json.AsObject()) {
        const FieldInfo* field = FindField(member.first);
        // Members read before an unknown name keep their new values.
        if (!field) throw DataError(fmt::format("{} has no field \"{}\"", m_name, member.first));
        Within(member.first, [&] { ReadField(*field, member.second, instance, context); });
    }
}

Json TypeInfo::Write(const void* instance) const {
    Json::Object members;
    for (const FieldInfo& field : m_fields) {
        // Leaves out members that have only a setter, as they have no value to give.
        if (field.getter || !field.setter) members.emplace_back(field.name, WriteField(field, instance));
    }
    return members;
}

// Both instances must be of this class, since the same offsets are applied to each.
void TypeInfo::Copy(const void* from, void* to, const CopyMap& copies) const {
    for (const FieldInfo& field : m_fields) {
        if (!field.IsProperty()) field.value->copy(At(from, field.offset), At(to, field.offset), copies);
    }
}

void ReadFields(const Json& json, Object& object, const ReadContext& context) {
    object.GetType().Read(json, dynamic_cast<void*>(&object), context);
}

void CopyFields(const Object& from, Object& to, const CopyMap& copies) {
    from.GetType().Copy(InstanceOf(from), dynamic_cast<void*>(&to), copies);
}

Object& PickFrom(SceneObject& object, std::string_view selector, ObjectKind kind) {
    const auto parts = Split(selector, '#');
    const std::string_view name = parts[0];
    int skip = parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(0) - 1 : 0;
    if ((name.empty() || name == "SceneObject") && kind.accepts(object)) return object;
    for (const auto& component : object.Components()) {
        const bool named = name.empty() || component->GetType().IsNamed(name);
        // The count drops only on a component that fits. "BoxCollider#2" starts it at 1, so the
        // first match is passed over and the second returned. A number of 0 starts it at -1, which
        // matches nothing.
        if (named && kind.accepts(*component) && skip-- == 0) return *component;
    }
    throw DataError(fmt::format("{} has no {}", object.Path(), name.empty() ? NameOf(*kind.type) : selector));
}

bool TypeInfo::IsNamed(std::string_view name) const {
    return m_name == name || (m_base && m_base->IsNamed(name));
}

std::string NameOf(const std::type_info& type) {
    const std::string name = DottedName(type);
    // Looks for the last dot before any template arguments: "Lanthorn.Pool<Audio.Clip>" gives
    // "Pool<Audio.Clip>". Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace kavrel
