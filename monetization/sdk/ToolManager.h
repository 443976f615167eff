/*
 * Forwards vibration and quitting to the platform implementation, which is in place once
 * Instance() has returned the manager.
 */
#pragma once

#include "monetization/sdk/MonoSingleton.h"

namespace kavrel::Omni {

/// The phone itself.
class ToolManager final : public MonoSingleton<ToolManager, ToolBase> {
public:
    void ShockPhone() { mInterface->ShockPhone(); }
    void ApplicationExit() { mInterface->ApplicationExit(); }

private:
    void init() override;
};

}  // namespace kavrel::Omni
