#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace kavrel {

/// A function with its owner: `{this, &Door::Open}`, `{this, [this] { ... }}`, or a function alone. It may
/// take all of `Args` or none. It lapses with an owner that is an `Object`, and equals another made from the
/// same owner and function.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && (std::is_invocable_v<F, Args...> || std::is_invocable_v<F>))
        Delegate(F function)
        : m_identity(IdentityOf(function)), m_function(Adapt(std::move(function))) {}

    template <class Owner, class F>
    Delegate(Owner* owner, F function) : m_ownerAddress(owner), m_identity(IdentityOf(function)) {
        if constexpr (std::is_base_of_v<Object, Owner>) m_owner = RefBase(owner);
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_function = Adapt(std::move(function), owner);
        } else {
            m_function = Adapt(std::move(function));
        }
    }

    explicit operator bool() const { return m_function && !m_owner.IsDestroyed(); }
    /// Does nothing when empty or lapsed.
    void operator()(Args... args) const {
        if (*this) m_function(args...);
    }
    bool IsOwnedBy(const void* owner) const { return m_ownerAddress == owner; }
    bool operator==(const Delegate& other) const {
        return m_owner == other.m_owner && m_ownerAddress == other.m_ownerAddress &&
               m_identity == other.m_identity;
    }

private:
    using Identity = std::array<const void*, 2>;

    template <class F>
    static Identity IdentityOf(const F& function) {
        Identity identity{};
        if constexpr (std::is_class_v<F>) {
            identity[0] = &typeid(F);
        } else {
            std::memcpy(identity.data(), &function, sizeof function);
        }
        return identity;
    }

    template <class F, class... Self>
    static auto Adapt(F function, Self*... self) {
        return [function = std::move(function), self...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<F&, Self*..., Args...>) {
                std::invoke(function, self..., args...);
            } else {
                std::invoke(function, self...);
            }
        };
    }

    RefBase m_owner;
    const void* m_ownerAddress = nullptr;
    Identity m_identity{};
    std::function<void(Args...)> m_function;
};

/// Calls its subscribers in order. Changes made while it is being raised count from the next time on, and an
/// exception ends the round.
template <class... Args>
class Event {
public:
    using Subscriber = Delegate<Args...>;

    void Add(Subscriber subscriber) {
        std::vector<Subscriber>& list = Edit();
        std::erase_if(list, [](const Subscriber& s) { return !s; });
        list.push_back(std::move(subscriber));
    }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Add(Subscriber(owner, std::move(function)));
    }

    /// Takes back the latest equal subscription.
    void Remove(const Subscriber& subscriber) {
        std::vector<Subscriber>& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), subscriber);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    template <class Owner, class F>
    void Remove(Owner* owner, F function) {
        Remove(Subscriber(owner, std::move(function)));
    }
    void RemoveAll(const void* owner) {
        std::erase_if(Edit(), [&](const Subscriber& s) { return s.IsOwnedBy(owner); });
    }
    void Clear() { m_list.reset(); }

    bool HasSubscribers() const {
        return m_list && std::ranges::any_of(*m_list, [](const Subscriber& s) { return bool(s); });
    }

    void operator()(Args... args) const {
        if (const auto snapshot = m_list) {
            for (const Subscriber& subscriber : *snapshot) subscriber(args...);
        }
    }

private:
    /// Copies the list only while a round is reading it, so raising never allocates.
    std::vector<Subscriber>& Edit() {
        if (m_list.use_count() != 1) {
            m_list = std::make_shared<std::vector<Subscriber>>(m_list ? *m_list : std::vector<Subscriber>());
        }
        return *m_list;
    }

    std::shared_ptr<std::vector<Subscriber>> m_list;
};

}  // namespace kavrel
