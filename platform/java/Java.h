#pragma once

#include "platform/java/JavaBackend.h"
#include "platform/scene/World.h"

namespace kavrel {

class InProcessJava;

/// The bridge to Java. Calls are synchronous; messages back reach their objects at the start of a later
/// frame.
class Java final : public System {
public:
    /// The in-process side, with the desktop's forms of the phone's classes.
    Java();
    explicit Java(std::unique_ptr<JavaBackend> backend) : m_backend(std::move(backend)) {}

    /// By dotted name. Empty when there is no such class.
    static JavaObject FindClass(std::string_view name) {
        return World::Get<Java>().m_backend->FindClass(name);
    }
    /// Throws a JavaError when there is no such class.
    static JavaObject Class(std::string_view name);
    /// Empty when the host has none.
    static JavaObject CurrentActivity() {
        return Class(kJavaPlayerClass).Get("currentActivity").As<JavaObject>();
    }
    /// Null when the Java side is a real one.
    static InProcessJava* StandIns();

    void BeginFrame() override;

private:
    std::unique_ptr<JavaBackend> m_backend;
};

}  // namespace kavrel
