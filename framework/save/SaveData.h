#pragma once

#include <memory>

#include "framework/economy/GInventory.h"
#include "framework/skins/SkinItem.h"
#include "platform/scene/Time.h"

namespace kavrel::inline NarvLib {

class ISaveData {
public:
    virtual ~ISaveData() = default;
    /// This record in the next version of the format, or null when there is none.
    virtual std::unique_ptr<ISaveData> Upgrade() const { return nullptr; }
};

/// Everything that is remembered of the player. Its fields are saved under their names.
class SaveDataMainV1 final : public ISaveData {
public:
    static void Describe(Type<SaveDataMainV1>& type);

    /// As a save is read, once the inventory is: an equipped skin that the player does not own is dropped
    /// with a warning, so that the skin manager equips the slot's default, as in a fresh game. So is a skin
    /// to go back to after a bonus level that is no pawn skin of the player's. (A save can be made by hand.
    /// The counts and times are brought into range as they are read: each field says its range.)
    void KeepSkinsOwned();

    GInventory Inventory;
    SkinInventory EquippedSkin;
    /// From 0, counted over all loops.
    int Level = 0;
    int LevelTryAmount = 0;
    int SessionAmount = 0;
    DateTime LastSessionDate = Calendar::Now();
    /// Both in seconds.
    int TotalGameTime = 0;
    int TotalLevelTime = 0;
    int PassiveIncomeUpgradeLevel = 0;
    int CitizenNumberUpgradeLevel = 0;
    int ShopOpenTime = 0;
    int GameWonSinceLastSkin = 0;
    int NextSkinToUnlock = 0;
    int WheelSpinAmount = 0;
    /// -1 until the game has recorded it.
    int LevelIndexAtV1_9 = -1;
    std::vector<uint8_t> GameStatusHistory;
    int WeaponUpgradeLevel = 0;
    Ref<SkinItem> LastEquippedSkin;
    DateTime LastSpinDate;
    int GameSinceLastNotificationAsk = 0;
    int NotificationAskCount = 0;
    bool HasNotificationsEnabled = false;
};

class SaveDataSettingsV1 final : public ISaveData {
public:
    static void Describe(Type<SaveDataSettingsV1>&) {}
};

template <class T1, class T2>
struct Pair {
    T1 m_first{};
    T2 m_second{};
};

}  // namespace kavrel::inline NarvLib
