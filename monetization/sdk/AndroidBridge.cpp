#include "monetization/sdk/AndroidBridge.h"

#include "platform/java/Java.h"

namespace kavrel::Omni {

AndroidBridge::AndroidBridge() : curActivity(Java::CurrentActivity()) {
    Log::Info("new Instance()");
    for (const std::string_view name : {kClass, kSecondClass}) {
        if ((androidBridgeClass = Java::FindClass(name))) break;
        Log::Warning("AndroidBridge:OnsingletonInit can't find '{}'", name);
    }
    if (!curActivity) throw JavaError("AndroidManger curActivity is null !");
}

JavaValue AndroidBridge::CallFun(std::string_view method, const JavaArguments& arguments) {
    const AndroidBridge& bridge = World::Get<AndroidBridge>();
    return (bridge.androidBridgeClass ? bridge.androidBridgeClass : bridge.curActivity)
        .Call(method, arguments);
}

}  // namespace kavrel::Omni
