#include "framework/save/SaveData.h"

#include "framework/save/SavedAsset.h"
#include "framework/save/StoredNumbers.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel::inline NarvLib {

void SaveDataMainV1::Describe(Type<SaveDataMainV1>& type) {
    using Self = SaveDataMainV1;
    type.Field("Inventory", &Self::Inventory)
        .Field("EquippedSkin", &Self::EquippedSkin)
        .Field("Level", &Self::Level)
        .Field("LevelTryAmount", &Self::LevelTryAmount)
        .Field("SessionAmount", &Self::SessionAmount)
        .Field("LastSessionDate", &Self::LastSessionDate)
        .Field("TotalGameTime", &Self::TotalGameTime)
        .Field("TotalLevelTime", &Self::TotalLevelTime)
        .Field("PassiveIncomeUpgradeLevel", &Self::PassiveIncomeUpgradeLevel)
        .Field("CitizenNumberUpgradeLevel", &Self::CitizenNumberUpgradeLevel)
        .Field("ShopOpenTime", &Self::ShopOpenTime)
        .Field("GameWonSinceLastSkin", &Self::GameWonSinceLastSkin)
        .Field("NextSkinToUnlock", &Self::NextSkinToUnlock)
        .Field("WheelSpinAmount", &Self::WheelSpinAmount)
        .Field("LevelIndexAtV1_9", &Self::LevelIndexAtV1_9)
        .Field("GameStatusHistory", &Self::GameStatusHistory)
        .Field("WeaponUpgradeLevel", &Self::WeaponUpgradeLevel)
        .Property(
            "LastEquippedSkin", [](Self& self) { return ToJson(self.LastEquippedSkin); },
            [](Self& self, const Json& id) { self.LastEquippedSkin = FindSavedAsset<SkinItem>(id); })
        .Field("LastSpinDate", &Self::LastSpinDate)
        .Field("GameSinceLastNotificationAsk", &Self::GameSinceLastNotificationAsk)
        .Field("NotificationAskCount", &Self::NotificationAskCount)
        .Field("HasNotificationsEnabled", &Self::HasNotificationsEnabled);
}

void SaveDataMainV1::KeepInRange() {
    for (int* count : {&Level, &LevelTryAmount, &SessionAmount, &TotalGameTime, &TotalLevelTime,
                       &ShopOpenTime, &GameWonSinceLastSkin, &NextSkinToUnlock, &WheelSpinAmount,
                       &GameSinceLastNotificationAsk, &NotificationAskCount}) {
        *count = StoredCount(*count);
    }
    LevelIndexAtV1_9 = StoredCount(LevelIndexAtV1_9, -1);
    // The lobby's buttons never go past these.
    PassiveIncomeUpgradeLevel =
        StoredCount(std::min<int>(PassiveIncomeUpgradeLevel, Dosage::PassiveIncomeUpgradeMaxLevel));
    CitizenNumberUpgradeLevel =
        StoredCount(std::min<int>(CitizenNumberUpgradeLevel, Dosage::CitizenUpgradeMaxLevel));
    WeaponUpgradeLevel = StoredCount(std::min<int>(WeaponUpgradeLevel, Dosage::WeaponUpgradeMaxLevel));
}

}  // namespace kavrel::inline NarvLib
