/*
 * Binds the player's record to the names it is saved under, and settles its skins once it has been
 * read. Describe pairs each int field with the range that it is clamped to after reading, so a
 * hand-made save cannot bring in a count below its floor or an upgrade level above the tuned
 * maximum. KeepSkinsOwned compares the skins with the inventory, so it must run after both are
 * filled.
 */
#include "framework/save/SaveData.h"

#include "framework/save/SavedAsset.h"
#include "framework/save/StoredNumbers.h"
#include "platform/scene/Type.h"
#include "tuning/Dosage.h"

namespace kavrel::inline NarvLib {

namespace {

// The lobby's buttons never go past these.
int PassiveIncomeUpgradeMost() { return Dosage::PassiveIncomeUpgradeMaxLevel; }
int CitizenUpgradeMost() { return Dosage::CitizenUpgradeMaxLevel; }
int WeaponUpgradeMost() { return Dosage::WeaponUpgradeMaxLevel; }

}  // namespace

void SaveDataMainV1::Describe(Type<SaveDataMainV1>& type) {
    using Self = SaveDataMainV1;
    // The default range runs from 0 to kStoredCountLimit, so a saved -5 is read as 0.
    const StoredRange count;
    // A range belongs to the field named just before it. The upgrade levels give a function, not a
    // number, so the maximum is asked for when a save is read: were it 20, a saved 25 would become
    // 20. LevelIndexAtV1_9 starts at -1 so that its "not recorded" mark survives the clamp.
    // LastEquippedSkin goes through a property so that an id the game no longer has yields an
    // empty reference, not a failed load.
    type.Field("Inventory", &Self::Inventory)
        .Field("EquippedSkin", &Self::EquippedSkin)
        .Field("Level", &Self::Level)
        .Attribute(count)
        .Field("LevelTryAmount", &Self::LevelTryAmount)
        .Attribute(count)
        .Field("SessionAmount", &Self::SessionAmount)
        .Attribute(count)
        .Field("LastSessionDate", &Self::LastSessionDate)
        .Field("TotalGameTime", &Self::TotalGameTime)
        .Attribute(count)
        .Field("TotalLevelTime", &Self::TotalLevelTime)
        .Attribute(count)
        .Field("PassiveIncomeUpgradeLevel", &Self::PassiveIncomeUpgradeLevel)
        .Attribute(StoredRange{.highest = PassiveIncomeUpgradeMost})
        .Field("CitizenNumberUpgradeLevel", &Self::CitizenNumberUpgradeLevel)
        .Attribute(StoredRange{.highest = CitizenUpgradeMost})
        .Field("ShopOpenTime", &Self::ShopOpenTime)
        .Attribute(count)
        .Field("GameWonSinceLastSkin", &Self::GameWonSinceLastSkin)
        .Attribute(count)
        .Field("NextSkinToUnlock", &Self::NextSkinToUnlock)
        .Attribute(count)
        .Field("WheelSpinAmount", &Self::WheelSpinAmount)
        .Attribute(count)
        .Field("LevelIndexAtV1_9", &Self::LevelIndexAtV1_9)
        .Attribute(StoredRange{.low = -1})
        .Field("GameStatusHistory", &Self::GameStatusHistory)
        .Field("WeaponUpgradeLevel", &Self::WeaponUpgradeLevel)
        .Attribute(StoredRange{.highest = WeaponUpgradeMost})
        .Property(
            "LastEquippedSkin", [](Self& self) { return ToJson(self.LastEquippedSkin); },
            [](Self& self, const Json& id) { self.LastEquippedSkin = FindSavedAsset<SkinItem>(id); })
        .Field("LastSpinDate", &Self::LastSpinDate)
        .Field("GameSinceLastNotificationAsk", &Self::GameSinceLastNotificationAsk)
        .Attribute(count)
        .Field("NotificationAskCount", &Self::NotificationAskCount)
        .Attribute(count)
        .Field("HasNotificationsEnabled", &Self::HasNotificationsEnabled);
}

void SaveDataMainV1::KeepSkinsOwned() {
    // Owning the item is not enough: one of another category is dropped too.
    if (LastEquippedSkin &&
        (LastEquippedSkin->Category() != SkinCategory::PAWN_SKIN || !Inventory.HasItem(LastEquippedSkin))) {
        Log::Warning("The saved skin to go back to, {}, is dropped: it is no pawn skin of the player's",
                     LastEquippedSkin->Asset::Name());
        // Emptied before KeepOwned is called, since this reference decides whether PAWN_SKIN or
        // nothing is passed to it.
        LastEquippedSkin = {};
    }
    // A pawn skin is only lent for a bonus level, and the lobby gives back the one before it.
    EquippedSkin.KeepOwned(Inventory,
                           LastEquippedSkin ? std::optional(SkinCategory::PAWN_SKIN) : std::nullopt);
}

}  // namespace kavrel::inline NarvLib
