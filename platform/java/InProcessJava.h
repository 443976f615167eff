#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/base/Json.h"
#include "platform/java/JavaBackend.h"

namespace kavrel {

class InProcessJava;

/// A Java class or object played by C++ functions.
class StandIn : public JavaPeer, public std::enable_shared_from_this<StandIn> {
public:
    using Function = std::function<JavaValue(const JavaArguments&)>;

    StandIn(InProcessJava& java, std::string className) : m_java(java), m_className(std::move(className)) {}

    /// One function serves all overloads of a name. Without one, the method does nothing.
    StandIn& Method(std::string name, Function function = {});
    StandIn& Field(std::string name, JavaValue value);
    StandIn& Constructor(Function function);
    const std::string& ClassName() const { return m_className; }
    JavaObject Handle() { return JavaObject(shared_from_this()); }

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override;
    JavaValue Get(std::string_view field) override;
    JavaValue New(const JavaArguments& arguments) override;

private:
    InProcessJava& m_java;
    std::string m_className;
    std::map<std::string, Function, std::less<>> m_methods;
    std::map<std::string, JavaValue, std::less<>> m_fields;
    Function m_constructor;
};

/// The Java side of a desktop. It starts with the player class, its activity and java.util.HashMap.
class InProcessJava : public JavaBackend {
public:
    InProcessJava();

    /// The stand-in for a class, defined by its first mention.
    StandIn& Class(std::string_view name);
    /// A new object, which must not outlive this back end.
    std::shared_ptr<StandIn> MakeObject(std::string className);
    StandIn& Activity() { return *m_activity; }

    void Send(JavaMessage message) { m_messages.push_back(std::move(message)); }

    /// From now on, keeps every call to a stand-in for TakeCalls.
    void StartRecording();
    /// `[{"method": "startLevel", "args": ["1"]}]` since the last time, oldest first.
    Json TakeCalls();
    /// A map as an object of its pairs; another object as its class's name.
    static Json ToJson(const JavaValue& value);

    JavaObject FindClass(std::string_view name) override;
    std::vector<JavaMessage> TakeMessages() override;

private:
    friend StandIn;
    void Record(std::string_view method, const JavaArguments& arguments);

    std::map<std::string, std::shared_ptr<StandIn>, std::less<>> m_classes;
    std::shared_ptr<StandIn> m_activity;
    std::vector<JavaMessage> m_messages;
    std::optional<Json::Array> m_calls;
};

}  // namespace kavrel
