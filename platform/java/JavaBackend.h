#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/java/JavaObject.h"

namespace kavrel {

/// The class that hosts the game on the Java side. It has the static field `currentActivity`, and the static
/// native method `sendMessage(object, method, text)` by which Java answers.
inline constexpr std::string_view kJavaPlayerClass = "com.kavrel.player.Player";

/// Asks for `method` of the components on the scene object named `object` to be called with `text`.
struct JavaMessage {
    std::string object;
    std::string method;
    std::string text;
};

/// A Java side: a real virtual machine, or stand-ins in this process.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    /// By dotted name. Empty when there is no such class.
    virtual JavaObject FindClass(std::string_view name) = 0;
    /// The messages sent since the last call, oldest first.
    virtual std::vector<JavaMessage> TakeMessages() = 0;
};

/// Loads and starts the process's one virtual machine, or joins it if it runs already. Throws a JavaError
/// when there is none to load, or the game was built without JNI.
std::unique_ptr<JavaBackend> StartJavaMachine(const std::string& classPath);

}  // namespace kavrel
