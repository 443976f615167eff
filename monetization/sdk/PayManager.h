#pragma once

#include "monetization/sdk/AndroidBridge.h"

namespace kavrel::Omni {

class PayManager final : public MonoSingleton<PayManager> {
public:
    /// Whether the platform has an exit dialog of its own.
    bool IsSupportExit() { return AndroidBridge::CallFun<bool>("isSupportExit"); }
    void OpenExitGame() { AndroidBridge::CallFun("openExitGame"); }
    void OpenMoreGame() { AndroidBridge::CallFun("openMoreGame"); }
};

}  // namespace kavrel::Omni
