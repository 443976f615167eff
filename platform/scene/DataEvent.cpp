/*
 * Resolves calls described in JSON to a target, a method and an optional argument, and makes them
 * when the event is raised. Targets and method names are looked up in Read, so an unknown method
 * throws there and not in Invoke. CopyFrom rebinds the calls to the copied objects.
 */
#include "platform/scene/DataEvent.h"

#include <fmt/format.h>

#include "platform/scene/Type.h"

namespace kavrel {

void BoundCalls::Read(const Json& json, const ReadContext& context) {
    m_calls.clear();
    // Null leaves the list empty, and a lone string or object counts as a list of one.
    if (json.IsArray()) {
        for (const Json& call : json.AsArray()) m_calls.push_back(ReadCall(call, context));
    } else if (!json.IsNull()) {
        m_calls.push_back(ReadCall(json, context));
    }
}

BoundCalls::Call BoundCalls::ReadCall(const Json& json, const ReadContext& context) {
    const std::string& text = (json.IsObject() ? json.At("call") : json).AsString();
    const Json* argument = json.Find("with");
    // The last dot splits, so names may hold dots: "Door.Left:Hinge.Open" gives "Door.Left:Hinge"
    // and "Open".
    const size_t dot = text.rfind('.');
    // The size test catches stray keys: an object with "call" and a misspelt "with" has 2 members
    // where 1 is expected.
    if (dot == text.npos || (json.IsObject() && json.AsObject().size() != (argument ? 2u : 1u))) {
        throw DataError(fmt::format(R"({} is not "Object:Type.Method" or {{"call", "with"}})", json.Dump()));
    }

    const auto target = FromJson<Ref<Object>>(text.substr(0, dot), context);
    const MethodInfo* method = target->GetType().FindMethod(text.substr(dot + 1));
    if (!method) throw DataError(fmt::format("there is no method \"{}\"", text));
    if (argument && !method->argument) throw DataError(fmt::format("\"{}\" takes no argument", text));
    return {target, method,
            argument ? Within(text, [&] { return method->ReadArgument(*argument, context); }) : nullptr};
}

Json BoundCalls::Write() const {
    Json::Array calls;
    for (const Call& call : m_calls) {
        if (call.target) calls.emplace_back(call.target.GetObject()->Path() + '.' + call.method->name);
    }
    return calls;
}

void BoundCalls::CopyFrom(const BoundCalls& original, const CopyMap& copies) {
    m_calls.clear();
    for (const Call& call : original.m_calls) {
        // The copy gets an argument of its own, so the two events share none.
        const auto argument = call.argument ? call.method->newArgument() : nullptr;
        if (argument) call.method->argument->copy(call.argument.get(), argument.get(), copies);
        m_calls.push_back({copies(call.target), call.method, argument});
    }
}

void BoundCalls::Invoke(const Json& value) const {
    // By index and by copy: a call may replace this very event.
    for (size_t i = 0; i < m_calls.size(); ++i) {
        const Call call = m_calls[i];
        if (!call.target) continue;
        // A bound argument wins over the raised value, which is otherwise converted for each call.
        const auto argument = call.argument ? call.argument : call.method->ReadArgument(value, {});
        call.method->Invoke(*call.target.GetObject(), argument.get());
    }
}

}  // namespace kavrel
