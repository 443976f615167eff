#include "platform/java/InProcessJava.h"

#include <utility>

#include <fmt/format.h>

namespace kavrel {
namespace {

/// A java.util.HashMap with text keys. It is only ever an argument, so filling it is not recorded.
class TextMap : public JavaPeer {
public:
    Json pairs = Json::Object();

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        if (method != "put" || arguments.size() != 2)
            throw JavaError(fmt::format("No method HashMap.{}", method));
        // Putting a key again replaces its value. Unlike Java's put, the call returns nothing of
        // the old one.
        pairs[arguments[0].As<std::string>()] = InProcessJava::ToJson(arguments[1]);
        return {};
    }
    JavaValue Get(std::string_view field) override {
        throw JavaError(fmt::format("No field HashMap.{}", field));
    }
    JavaValue New(const JavaArguments&) override { throw JavaError("A map is not a class"); }
};

struct JsonForm {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(const JavaObject& object) const {
        // Casting a null peer gives null, so an object without one falls through to the empty
        // result, as does a peer of some other kind.
        if (const auto* map = dynamic_cast<const TextMap*>(object.Peer())) return map->pairs;
        if (const auto* standIn = dynamic_cast<const StandIn*>(object.Peer())) return standIn->ClassName();
        return {};
    }
};

}  // namespace

StandIn& StandIn::Method(std::string name, Function function) {
    // An empty function is stored as well: the name then counts as known, and Call returns an
    // empty value instead of throwing.
    m_methods[std::move(name)] = std::move(function);
    return *this;
}

StandIn& StandIn::Field(std::string name, JavaValue value) {
    m_fields[std::move(name)] = std::move(value);
    return *this;
}

StandIn& StandIn::Constructor(Function function) {
    m_constructor = std::move(function);
    return *this;
}

JavaValue StandIn::Call(std::string_view method, const JavaArguments& arguments) {
    const auto found = m_methods.find(method);
    if (found == m_methods.end()) throw JavaError(fmt::format("No method {}.{}", m_className, method));
    // Recorded before the function runs, so a call whose function throws is still listed, and
    // calls made inside it come after it.
    m_java.Record(method, arguments);
    return found->second ? found->second(arguments) : JavaValue();
}

JavaValue StandIn::Get(std::string_view field) {
    const auto found = m_fields.find(field);
    if (found == m_fields.end()) throw JavaError(fmt::format("No field {}.{}", m_className, field));
    return found->second;
}

JavaValue StandIn::New(const JavaArguments& arguments) {
    if (!m_constructor) throw JavaError(fmt::format("No constructor of {}", m_className));
    return m_constructor(arguments);
}

InProcessJava::InProcessJava() : m_activity(MakeObject("android.app.Activity")) {
    Class(kJavaPlayerClass).Field("currentActivity", m_activity->Handle());
    Class("java.util.HashMap").Constructor([](const JavaArguments&) {
        return JavaObject(std::make_shared<TextMap>());
    });
}

StandIn& InProcessJava::Class(std::string_view name) {
    std::shared_ptr<StandIn>& standIn = m_classes[std::string(name)];
    if (!standIn) standIn = MakeObject(std::string(name));
    return *standIn;
}

std::shared_ptr<StandIn> InProcessJava::MakeObject(std::string className) {
    // Handle relies on shared_from_this, which needs an object owned by a shared_ptr.
    return std::make_shared<StandIn>(*this, std::move(className));
}

void InProcessJava::StartRecording() {
    if (!m_calls) m_calls.emplace();
}

// Leaves an empty list behind rather than none, so recording goes on.
Json InProcessJava::TakeCalls() { return m_calls ? std::exchange(*m_calls, {}) : Json::Array(); }

Json InProcessJava::ToJson(const JavaValue& value) { return std::visit(JsonForm(), value); }

JavaObject InProcessJava::FindClass(std::string_view name) {
    const auto found = m_classes.find(name);
    return found == m_classes.end() ? JavaObject() : found->second->Handle();
}

std::vector<JavaMessage> InProcessJava::TakeMessages() { return std::exchange(m_messages, {}); }

void InProcessJava::Record(std::string_view method, const JavaArguments& arguments) {
    if (!m_calls) return;
    Json::Array shown;
    for (const JavaValue& argument : arguments) shown.push_back(ToJson(argument));
    // A call of "log" with a map holding level = "1" becomes {"method": "log", "args": [{"level":
    // "1"}]}.
    m_calls->push_back(Json::Object{{"method", method}, {"args", std::move(shown)}});
}

}  // namespace kavrel
