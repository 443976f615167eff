#pragma once

#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Color.h"
#include "platform/scene/Event.h"

namespace kavrel {
class SceneObject;
class Sprite;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class GCurrency : public Asset {
public:
    static void Describe(Type<GCurrency>& type);

    /// Its key word. `Asset::Name()` is the name of its file.
    std::string Name;
    Ref<Sprite> Icon;

    /// Pays, and tells whether that worked, now or later.
    virtual void HandleTransaction(Delegate<bool> resultCallback, float price) = 0;
    virtual std::string GetDisplayPrice(float price) const = 0;
    /// Paid elsewhere, and never kept in the wallet.
    virtual bool IsIndependent() const = 0;
};

/// Kept in the wallet and paid from it.
class GSoftCurrency final : public GCurrency {
public:
    /// Reports success first, and takes the money afterwards.
    void HandleTransaction(Delegate<bool> resultCallback, float price) override;
    std::string GetDisplayPrice(float price) const override;
    bool IsIndependent() const override { return false; }
};

struct GCurrencyAmount {
    static void Describe(Type<GCurrencyAmount>& type);

    Ref<GCurrency> Currency;
    float Amount = 0;
};
using GCurrencyAmountList = std::vector<GCurrencyAmount>;

enum class GItemRarity { COMMON, RARE, EPIC, LEGENDARY, UNIQUE };

/// Something the player can own. Saves know it by its asset's path, so moving its file takes it from them.
class GItem : public Asset {
public:
    static void Describe(Type<GItem>& type);

    /// Its key word. `Asset::Name()` is the name of its file.
    std::string Name;
    Ref<Sprite> Icon;
    Color IconColor = kWhite;
    /// The first is the default price.
    GCurrencyAmountList Worth;
    int MaxQuantity = 1;
    bool Consumable = false;
    bool AutoUse = false;
    GItemRarity ItemRarity = GItemRarity::COMMON;

    Ref<SceneObject> PreviewObject;
    float PreviewCameraDistance = 10;
    Vector3 PreviewLocalOffset{};
    Vector3 PreviewStartRotation{};
    Vector3 PreviewRotateAxis = kUp;
    float LightIntensity = 1;

    virtual bool Use(int quantity) = 0;
    virtual Ref<Object> GetPreviewObject() const;

    std::string GetDisplayName() const;
    /// Both give an amount without a currency, and a warning, when there is no such price.
    GCurrencyAmount GetDefaultWorth() const;
    GCurrencyAmount GetWorthForCurrency(Ref<GCurrency> currency) const;
    /// Spent as it is bought, so never stored.
    bool IsUsedUpAtOnce() const { return AutoUse && Consumable; }
};
using GItemList = std::vector<Ref<GItem>>;

}  // namespace kavrel::inline NarvLib
