#pragma once

#include "monetization/sdk/AndroidBridge.h"

namespace kavrel::Omni {

class ToolManager final : public MonoSingleton<ToolManager> {
public:
    void ShockPhone() { AndroidBridge::CallFun("shockPhone"); }
    void ApplicationExit() { AndroidBridge::CallFun("applicationExit"); }
};

}  // namespace kavrel::Omni
