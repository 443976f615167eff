/*
 * Registers the component that leads to the player's economy: its shop starts afresh at each
 * InitGameplayCore, while the inventory is the save record's own.
 */
#include "framework/core/NGameplayCore.h"

#include "framework/save/SaveManager.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void NGameplayCore::Describe(Type<NGameplayCore>& type) { type.WakeOrder(-50); }

void NGameplayCore::InitGameplayCore() {
    SingletonHelper::InitSingleton<NGameplayCore>(this, true);
    Shop = {};
}

GInventory& NGameplayCore::Inventory() const { return MainSaveData().Inventory; }

}  // namespace kavrel::inline NarvLib
