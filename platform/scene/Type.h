#pragma once

#include <any>
#include <bit>
#include <functional>

#include "platform/scene/Codec.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

/// The operations of one kind of value, with the kind erased.
struct ValueType {
    const std::type_info* type;
    bool isReference;
    /// Reading it changes only the members that are named.
    bool isRecord;
    void (*read)(const Json&, void* value, const ReadContext&);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, const CopyMap&);
};

template <class T>
inline constexpr bool kIsRecord = requires {
    &T::Describe;
}
|| requires { &T::element_type::Describe; };

template <class T>
inline constexpr ValueType kValueType{&typeid(T),
                                      std::is_base_of_v<RefBase, T>,
                                      kIsRecord<T>,
                                      [](const Json& json, void* value, const ReadContext& context) {
                                          ReadJson(json, *static_cast<T*>(value), context);
                                      },
                                      [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
                                      [](const void* from, void* to, const CopyMap& copies) {
                                          CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to),
                                                    copies);
                                      }};

/// Values of any type, put on a class or a member for others to find.
class Attributes {
public:
    void Add(std::any attribute) { m_list.push_back(std::move(attribute)); }
    template <class A>
    const A* Find() const {
        for (const std::any& attribute : m_list) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }

private:
    std::vector<std::any> m_list;
};

/// A field, or a property: a pair of functions that stands in for one, and is not copied.
struct FieldInfo {
    std::string name;
    const ValueType* value = nullptr;
    /// Of the field within the instance; for a property, of the class that declares it.
    ptrdiff_t offset = 0;
    std::function<Json(const void* self)> getter;
    std::function<void(void* self, const Json&, const ReadContext&)> setter;
    Attributes attributes;

    bool IsProperty() const { return getter || setter; }
    Json Get(const Object& object) const;
    void Set(Object& object, const Json& json) const;
    /// The field itself, or null when it is not a T. Every `Ref` counts as a `RefBase`.
    template <class T>
    T* In(Object& object) const {
        const bool matches = std::is_same_v<T, RefBase> ? value->isReference : *value->type == typeid(T);
        if (!matches || IsProperty()) return nullptr;
        return reinterpret_cast<T*>(static_cast<std::byte*>(dynamic_cast<void*>(&object)) + offset);
    }
};

/// A method that data, messages and animation events can call by name. It takes one argument or none.
struct MethodInfo {
    std::string name;
    const ValueType* argument = nullptr;
    std::shared_ptr<void> (*newArgument)() = nullptr;
    ptrdiff_t offset = 0;
    std::function<void(void* self, const void* argument)> function;
    Attributes attributes;

    /// A null argument stands for the default value.
    std::shared_ptr<void> ReadArgument(const Json& json, const ReadContext& context) const;
    void Invoke(Object& object, const void* value) const;
    void Call(Object& object, const Json& json = {}) const { Invoke(object, ReadArgument(json, {}).get()); }
};

/// What is known of a class at run time, its bases' members included.
class TypeInfo {
public:
    /// "UniversalUpdater"
    const std::string& Name() const { return m_name; }
    /// "Lanthorn.UniversalUpdater"
    const std::string& FullName() const { return m_fullName; }
    /// This class, or a base of it, has that name.
    bool IsNamed(std::string_view name) const;
    int WakeOrder() const { return m_wakeOrder; }
    const Attributes& GetAttributes() const { return m_attributes; }

    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// A new instance, which must be a `Kind`: a component or an asset.
    template <class Kind>
    std::unique_ptr<Kind> Create() const {
        std::unique_ptr<Object> object = CreateObject(ObjectKind::Of<Kind>());
        return std::unique_ptr<Kind>(static_cast<Kind*>(object.release()));
    }
    /// Tells an object that was not made by `Create` that this is its class.
    void Stamp(Object& object) const { object.m_type = this; }

    // `instance` points to an object of exactly this class. Reading changes only the fields named.
    void Read(const Json& json, void* instance, const ReadContext& context) const;
    Json Write(const void* instance) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;

protected:
    TypeInfo(const std::type_info& type, Object* (*create)());
    std::unique_ptr<Object> CreateObject(ObjectKind kind) const;
    void Inherit(const TypeInfo& base, ptrdiff_t offset);
    FieldInfo& AddField(std::string_view name, const ValueType& value, ptrdiff_t offset);
    MethodInfo& AddMethod(std::string_view name);

    int m_wakeOrder = 0;
    Attributes m_attributes;
    Attributes* m_latestAttributes = &m_attributes;

private:
    friend class Scheduler;
    std::string m_name;
    std::string m_fullName;
    const TypeInfo* m_base = nullptr;
    Object* (*m_create)();
    std::vector<FieldInfo> m_fields;
    std::vector<MethodInfo> m_methods;
    mutable unsigned m_excusedCallbacks = 0;
};

/// What a class's `static void Describe(Type<T>&)` fills in. A class that adds nothing to its base needs no
/// `Describe`, and `Base` may be left out where it would name `Component` or `Asset`.
template <class T>
class Type final : public TypeInfo {
public:
    template <class B>
    Type& Base() {
        Inherit(TypeOf<B>(), OffsetOf<char>(std::bit_cast<char B::*>(ptrdiff_t{0})));
        return *this;
    }

    /// Lower wakes, starts and updates first. The default is the base's, or 0.
    Type& WakeOrder(int order) {
        m_wakeOrder = order;
        return *this;
    }

    template <class V, class C>
    Type& Field(std::string_view name, V C::*member) {
        AddField(name, kValueType<V>, OffsetOf<V>(member));
        return *this;
    }

    /// `get(self)` and `set(self, value)` are methods or lambdas; the setter may be left out.
    template <class Get, class Set = std::nullptr_t>
    Type& Property(std::string_view name, Get get, Set set = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
        FieldInfo& field = AddField(name, kValueType<V>, 0);
        field.getter = [get](const void* self) { return ToJson<V>(std::invoke(get, Self(self))); };
        if constexpr (!std::is_null_pointer_v<Set>) field.setter = MakeSetter<V>(set);
        return *this;
    }

    /// A key that data can only write, such as a shorthand for several fields.
    template <class V, class Set>
    Type& Setter(std::string_view name, Set set) {
        AddField(name, kValueType<V>, 0).setter = MakeSetter<V>(set);
        return *this;
    }

    /// `call` is a method or a lambda taking `T&`. Name the argument's type for a lambda that takes one.
    template <class Argument = void, class F>
    Type& Method(std::string_view name, F call) {
        MethodInfo& method = AddMethod(name);
        if constexpr (std::is_void_v<Argument>) {
            method.function = [call](void* self, const void*) { std::invoke(call, Self(self)); };
        } else {
            method.argument = &kValueType<Argument>;
            method.newArgument = [] { return std::shared_ptr<void>(std::make_shared<Argument>()); };
            method.function = [call](void* self, const void* value) {
                std::invoke(call, Self(self), *static_cast<const Argument*>(value));
            };
        }
        return *this;
    }
    template <class R, class C, class A>
    Type& Method(std::string_view name, R (C::*call)(A)) {
        return Method<std::remove_cvref_t<A>>(name,
                                              [call](T& self, const auto& value) { (self.*call)(value); });
    }

    /// Goes on the member described last, or on the class when there is none yet.
    Type& Attribute(std::any attribute) {
        m_latestAttributes->Add(std::move(attribute));
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    Type() : TypeInfo(typeid(T), Factory()) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) Base<Component>();
        if constexpr (requires { T::Describe(*this); }) {
            T::Describe(*this);
        } else if constexpr (requires { &T::Describe; }) {
            BaseOf(&T::Describe);
        }
    }

    template <class B>
    void BaseOf(void (*)(Type<B>&)) {
        Base<B>();
    }

    static auto Factory() -> Object* (*)() {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            return []() -> Object* { return new T(); };
        }
        return nullptr;
    }

    /// On every target of ours, a pointer to a data member is its offset.
    template <class V>
    static ptrdiff_t OffsetOf(V T::*member) {
        return std::bit_cast<ptrdiff_t>(member);
    }

    static T& Self(const void* self) { return *static_cast<T*>(const_cast<void*>(self)); }

    template <class V, class Set>
    static auto MakeSetter(Set set) {
        return [set](void* self, const Json& json, const ReadContext& context) {
            std::invoke(set, Self(self), FromJson<V>(json, context));
        };
    }
};

template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type;
}

/// A plain record with a `Describe`.
template <class T>
requires(
    requires { &T::Describe; } && !requires(const Json& json) { T::FromJson(json); }) struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        TypeOf<T>().Read(json, &value, context);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const CopyMap& copies) { TypeOf<T>().Copy(&from, &to, copies); }
};

void ReadFields(const Json& json, Object& object, const ReadContext& context = {});
void CopyFields(const Object& from, Object& to, const CopyMap& copies = {});

/// The object itself or its first component, whichever is of that kind. A `selector` such as "BoxCollider#2"
/// narrows the choice. Throws a DataError when nothing fits.
Object& PickFrom(SceneObject& object, std::string_view selector, ObjectKind kind);
/// A class's name without its namespaces.
std::string NameOf(const std::type_info& type);

}  // namespace kavrel
