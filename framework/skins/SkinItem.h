#pragma once

#include <map>
#include <optional>

#include "framework/core/Singleton.h"
#include "framework/economy/GItem.h"

namespace kavrel {
class Json;
class Material;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class GInventory;

enum class SkinCategory { GUN, PAWN_SKIN, HELICO, RETICLE };

/// An item that changes how something looks. Using it equips it.
class SkinItem : public GItem {
public:
    static void Describe(Type<SkinItem>& type);

    Ref<kavrel::Material> Material;
    Ref<SceneObject> Prefab;
    /// Shops list only the plain skin, whose slot counts as in use for either.
    Ref<SkinItem> m_goldenVariant;

    SkinCategory Category() const { return m_category; }
    bool Use(int quantity) override;

private:
    SkinCategory m_category = SkinCategory::GUN;
};

/// At most one equipped skin for each category.
class SkinInventory {
public:
    static void Describe(Type<SkinInventory>& type);

    Event<SkinCategory, Ref<SkinItem>> OnSkinChanged;

    Ref<SkinItem> GetCurrentSkin(SkinCategory category) const;
    /// Checks nothing, and raises the event even for the skin that is equipped already.
    void EquipSkin(SkinCategory category, Ref<SkinItem> skin);
    bool HasSkinEquipped(Ref<GItem> item) const;
    /// Unequips each skin that `inventory` does not hold, but that of the category `lent`, if any.
    void KeepOwned(const GInventory& inventory, std::optional<SkinCategory> lent);

private:
    Json Save() const;
    void Load(const Json& saved);

    std::map<SkinCategory, Ref<SkinItem>> m_equippedSkins;
};

class SkinSettings final : public SettingsAssetSingleton<SkinSettings> {
public:
    static void Describe(Type<SkinSettings>& type);

    std::vector<Ref<SkinItem>> DefaultSkins;
};

}  // namespace kavrel::inline NarvLib
