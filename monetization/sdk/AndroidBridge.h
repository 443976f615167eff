#pragma once

#include "platform/base/Log.h"
#include "platform/java/JavaObject.h"
#include "platform/scene/World.h"

namespace kavrel::Omni {

/// The static methods of the platform's SDK. With none of its classes present, calls go to the activity.
class AndroidBridge final : public System {
public:
    static constexpr std::string_view kClass = "com.orbelle.game.AndroidBridge";
    static constexpr std::string_view kSecondClass = "androidx.appcompat.app.nat.orb.AB";

    AndroidBridge();

    static JavaValue CallFun(std::string_view method, const JavaArguments& arguments = {});
    template <class T>
    static T CallFun(std::string_view method, const JavaArguments& arguments = {}) {
        return CallFun(method, arguments).As<T>();
    }

private:
    JavaObject androidBridgeClass;
    JavaObject curActivity;
};

}  // namespace kavrel::Omni
