#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Event.h"

namespace kavrel {

struct MethodInfo;

/// The calls that data has bound to one event.
class BoundCalls {
public:
    void Read(const Json& json, const ReadContext& context);
    Json Write() const;
    void CopyFrom(const BoundCalls& original, const CopyMap& copies);
    /// A method that takes an argument and was bound without one gets `value`.
    void Invoke(const Json& value) const;
    bool IsEmpty() const { return m_calls.empty(); }

private:
    struct Call {
        RefBase target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<void> argument;
    };

    static Call ReadCall(const Json& json, const ReadContext& context);

    std::vector<Call> m_calls;
};

/// An event that can be a described field, so that data binds calls to it. Those run before the subscribers.
template <class... Args>
class DataEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        if (!m_bound.IsEmpty()) m_bound.Invoke(Json(ToJson(args)...));
        Event<Args...>::operator()(args...);
    }

private:
    friend Codec<DataEvent>;
    BoundCalls m_bound;
};

template <class... Args>
struct Codec<DataEvent<Args...>> {
    using Value = DataEvent<Args...>;
    static void Read(const Json& json, Value& event, const ReadContext& context) {
        event.m_bound.Read(json, context);
    }
    static Json Write(const Value& event) { return event.m_bound.Write(); }
    static void Copy(const Value& from, Value& to, const CopyMap& copies) {
        to.m_bound.CopyFrom(from.m_bound, copies);
    }
};

}  // namespace kavrel
