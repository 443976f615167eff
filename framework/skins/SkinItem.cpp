/*
 * Keeps which skin is equipped for each category, and loads and saves that choice. Using a
 * SkinItem equips it in the main save's SkinInventory, which then tells its listeners. Load and
 * KeepOwned change the map without raising the event, so a listener that is already subscribed
 * does not hear of their changes.
 */
#include "framework/skins/SkinItem.h"

#include "framework/economy/GInventory.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SavedAsset.h"
#include "platform/render/Material.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void SkinItem::Describe(Type<SkinItem>& type) {
    type.Base<GItem>()
        .Field("m_category", &SkinItem::m_category)
        .Field("Material", &SkinItem::Material)
        .Field("Prefab", &SkinItem::Prefab)
        .Field("m_goldenVariant", &SkinItem::m_goldenVariant);
}

// The quantity is ignored, as equipping uses nothing up, and the result is always true.
bool SkinItem::Use(int) {
    MainSaveData().EquippedSkin.EquipSkin(m_category, this);
    return true;
}

void SkinInventory::Describe(Type<SkinInventory>& type) {
    type.Property("m_equippedSkins", &SkinInventory::Save, &SkinInventory::Load);
}

Ref<SkinItem> SkinInventory::GetCurrentSkin(SkinCategory category) const {
    // The result can be null even for a category in the map, since Load and KeepOwned may leave an
    // empty entry.
    return m_equippedSkins.contains(category) ? m_equippedSkins.at(category) : nullptr;
}

void SkinInventory::EquipSkin(SkinCategory category, Ref<SkinItem> skin) {
    // Stored before the event, so a listener that calls GetCurrentSkin already gets the new skin.
    m_equippedSkins[category] = skin;
    OnSkinChanged(category, skin);
}

bool SkinInventory::HasSkinEquipped(Ref<GItem> item) const {
    // A null item is refused first, because it would otherwise match a category whose entry is
    // empty.
    return item && std::ranges::any_of(m_equippedSkins,
                                       [&](const auto& entry) { return entry.second.Get() == item.Get(); });
}

Json SkinInventory::Save() const { return ToJson(m_equippedSkins); }

void SkinInventory::Load(const Json& saved) {
    m_equippedSkins.clear();
    for (const auto& [name, id] : saved.AsObject()) {
        const auto category = FromJson<SkinCategory>(name);
        const Ref<SkinItem> skin = FindSavedAsset<SkinItem>(id);
        // A skin filed under the wrong category is skipped with a warning. An id that finds no
        // skin passes this test and is stored as null, which reads as nothing equipped.
        if (skin && skin->Category() != category) {
            Log::Warning("The saved {} skin {} is dropped: it is a {} skin", name, skin->Asset::Name(),
                         EnumName(skin->Category()));
            continue;
        }
        m_equippedSkins[category] = skin;
    }
}

void SkinInventory::KeepOwned(const GInventory& inventory, std::optional<SkinCategory> lent) {
    for (auto& [category, skin] : m_equippedSkins) {
        // With no lent category the comparison is false for every entry, so each equipped skin
        // must then be owned.
        if (!skin || category == lent || inventory.HasItem(skin)) continue;
        Log::Warning("The saved {} skin {} is dropped: the player does not own it", EnumName(category),
                     skin->Asset::Name());
        // The entry is emptied rather than erased, as erasing it would invalidate the running
        // loop.
        skin = {};
    }
}

void SkinSettings::Describe(Type<SkinSettings>& type) {
    type.Field("DefaultSkins", &SkinSettings::DefaultSkins);
}

}  // namespace kavrel::inline NarvLib
