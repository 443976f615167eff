#pragma once

#include "framework/skins/SkinItem.h"

namespace kavrel::inline NarvLib {

class ShopUIItemSlot;
class UI3DCamera;
class UIShopPage;
class UnlockRandomBottomPanel;

enum class ShopType { GUN, SKIN, HELICO, RETICLE, COLORSKIN };
inline constexpr size_t kShopTypeCount = 5;

struct ShopPage {
    static void Describe(Type<ShopPage>& type);

    /// The end of its translation keys.
    std::string PageName;
    GCurrencyAmount RandomItemCost;
    /// The k-th item that is owned adds k of these to the price.
    int RandomItemPriceIncrement = 0;
    /// How many of which exchange product the energy button takes.
    int costEnergy = 0;
    std::string costProductId;

    Ref<UIShopPage> PagePrefab;
    /// Optional. Pages with the same template share one copy.
    Ref<UnlockRandomBottomPanel> BottomPrefab;
    Ref<ShopUIItemSlot> ItemSlotPrefab;
    /// Whose equipped skin the large preview shows.
    NarvLib::SkinCategory SkinCategory = NarvLib::SkinCategory::GUN;
    GItemList Items;
};

class ShopSettings final : public Asset {
public:
    static void Describe(Type<ShopSettings>& type);

    int StartPage = 0;
    GCurrencyAmount AdReward;
    std::vector<NarvLib::ShopPage> ShopPage;
    /// Copied when there is no preview camera yet.
    Ref<UI3DCamera> Icon3DRendererPrefab;
};

}  // namespace kavrel::inline NarvLib
