#pragma once

#include "framework/core/Singleton.h"
#include "framework/economy/GInventory.h"
#include "framework/economy/GShop.h"
#include "platform/scene/Component.h"

namespace kavrel::inline NarvLib {

/// The way to the player's economy.
class NGameplayCore final : public Component {
public:
    static void Describe(Type<NGameplayCore>& type);

    GShop Shop;

    void InitGameplayCore();
    /// The one in the save record.
    GInventory& Inventory() const;
};

inline GInventory& PlayerInventory() { return SingletonHelper::Get<NGameplayCore>()->Inventory(); }

}  // namespace kavrel::inline NarvLib
