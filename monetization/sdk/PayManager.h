#pragma once

#include "monetization/sdk/MonoSingleton.h"

namespace kavrel::Omni {

/// The store's own dialogs.
class PayManager final : public MonoSingleton<PayManager, PayBase> {
public:
    /// Whether the platform has an exit dialog of its own.
    bool IsSupportExit() { return mInterface->IsSupportExit(); }
    void OpenExitGame() { mInterface->OpenExitGame(); }
    void OpenMoreGame() { mInterface->OpenMoreGame(); }

private:
    void init() override;
};

}  // namespace kavrel::Omni
