#pragma once

#include "gameplay/guns/InputController.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/scene/World.h"

namespace kavrel {

class DebugConsole;

/// What testers can change from the console of a debug build.
class DebugOptions final : public Component {
public:
    /// Opens no ads, and grants every rewarded video at once.
    static inline WorldLocal<bool> NoAds{false};

    /// The level number that `SetCompletion` jumps to.
    int LocationIdx = 1;

    /// Only works on a result screen.
    void SetCompletion() const;
    static int Coins();
    static void SetMoney(int amount);
    static void SetGameWonSinceLastSkin(int wins);
    static void SetProductAmount(const ExchangeManager::Product& product, int amount);
    static void SetBulletType(BulletType type);
    /// Gives the player everything that the shops list.
    static void UnlockAll();

private:
    void Start() override;
    void AddProgressOptions(DebugConsole& console);
    static void AddProductOptions(DebugConsole& console);
    static void AddGunOptions(DebugConsole& console);
};

}  // namespace kavrel
