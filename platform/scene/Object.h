#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace kavrel {

class TypeInfo;

/// A scene object, a component or an asset. The world owns them all; everything else holds a `Ref`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;
    /// Where it is, for messages: "Level/House/Door", or an asset's file.
    virtual std::string Path() const = 0;
    const TypeInfo& GetType() const { return *m_type; }

protected:
    Object();

private:
    friend class RefBase;
    friend TypeInfo;
    uint32_t m_slot;
    const TypeInfo* m_type = nullptr;
};

/// Thrown on using a `Ref` that is empty or whose object was destroyed.
class NullReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// What all `Ref`s share, whatever they refer to.
class RefBase {
public:
    constexpr RefBase() = default;
    explicit RefBase(const Object* object)
        : m_slot(object ? object->m_slot : 0), m_generation(object ? s_slots[m_slot].generation : 0) {}

    /// True only while the object is alive.
    explicit operator bool() const { return s_slots[m_slot].generation == m_generation; }
    bool IsEmpty() const { return m_slot == 0; }
    bool IsDestroyed() const { return !IsEmpty() && !*this; }
    Object* GetObject() const { return *this ? s_slots[m_slot].object : nullptr; }

    /// Identity, which outlasts the object. The order is arbitrary, but the same in every run.
    friend auto operator<=>(const RefBase&, const RefBase&) = default;

protected:
    Object& Require() const {
        if (!*this) [[unlikely]]
            ThrowNull();
        return *s_slots[m_slot].object;
    }

private:
    friend Object;
    struct Slot {
        Object* object;
        uint32_t generation;
    };

    [[noreturn]] void ThrowNull() const;

    static inline Slot s_emptySlot{nullptr, 1};
    static Slot* s_slots;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

/// A checked weak handle: empty, alive or destroyed. Using one that is not alive throws.
template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    Ref(T& object) : RefBase(&object) {}
    template <class U>
    requires(!std::is_same_v<T, U> && std::is_base_of_v<T, U>) Ref(Ref<U> other) : RefBase(other) {}

    T& operator*() const { return static_cast<T&>(Require()); }
    T* operator->() const { return &**this; }
    /// Null unless alive. Good until the end of the frame's updates, so never store it.
    T* Get() const { return static_cast<T*>(GetObject()); }

    /// Empty when the object is not alive or not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    friend bool operator==(const Ref& ref, const T* object) { return object ? ref.Get() == object : !ref; }
};

/// Destroys a scene object with all that is under it, a component, or an asset made at run time, once the
/// frame's updates are over. Does nothing for what is already gone.
void Destroy(Ref<Object> object);
/// Whether `Destroy` has been called on this very object, which is still there.
bool IsDoomed(Ref<Object> object);

}  // namespace kavrel
