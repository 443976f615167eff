#include "platform/java/Java.h"

#include "platform/base/Log.h"
#include "platform/java/InProcessJava.h"
#include "platform/phone/AndroidStandIns.h"

namespace kavrel {

Java::Java() {
    auto standIns = std::make_unique<InProcessJava>();
    AddAndroidStandIns(*standIns);
    m_backend = std::move(standIns);
}

JavaObject Java::Class(std::string_view name) {
    if (JavaObject found = FindClass(name)) return found;
    throw JavaError(fmt::format("No class {}", name));
}

InProcessJava* Java::StandIns() { return dynamic_cast<InProcessJava*>(World::Get<Java>().m_backend.get()); }

void Java::BeginFrame() {
    // The messages are taken before the first is delivered, so one sent by a receiver waits for a
    // later frame.
    for (const JavaMessage& message : m_backend->TakeMessages()) {
        const Ref<SceneObject> receiver = SceneObject::Find(message.object);
        if (!receiver || !receiver->SendMessage(message.method, message.text)) {
            Log::Warning("Nothing receives the Java message {}.{}", message.object, message.method);
        }
    }
}

}  // namespace kavrel
