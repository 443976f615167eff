#pragma once

#include "framework/economy/GItem.h"
#include "platform/tween/Tween.h"

namespace kavrel {
class Image;
class Material;
class RawImage;
class RenderTexture;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class ShopUIManager;
class UIShopPage;

/// One item on a shop's page. A click equips it, if the player has it.
class ShopUIItemSlot : public Component {
public:
    static void Describe(Type<ShopUIItemSlot>& type);

    static inline Event<> OnFlash;

    Ref<GItem> Item;
    bool UnlockedItem = false;
    Ref<ShopUIManager> m_shopUIManager;

    /// `animationOrder` is its place in the wave in which the slots appear.
    void Init(Ref<UIShopPage> page, Ref<GItem> item, int animationOrder);
    virtual void RefreshSlot();
    void RefreshUsed();
    void OnShow(bool instantAction);
    void OnClick();
    void Flash();

protected:
    virtual void OnItemSet(Ref<GItem>) {}

    Ref<Image> m_lockedIcon;
    Ref<UIShopPage> m_page;

private:
    bool IsInUse() const;

    Ref<Image> m_highlightImage;
    Ref<SceneObject> m_usedIcon;
    bool m_animate = true;

    int m_animationOrder = 0;
    Tween m_lastScaleTweener;
    Tween m_lastScaleUseWidget;
};

/// Shows the item's model turning, as a silhouette while it is locked.
class ShopUIItemSlot3D : public ShopUIItemSlot {
public:
    static void Describe(Type<ShopUIItemSlot3D>& type);

    void RefreshSlot() override;
    void Render();

protected:
    void OnItemSet(Ref<GItem> item) override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<RawImage> m_iconImage;

private:
    Ref<RenderTexture> m_renderTexturePrefab;
    float m_rotationSpeed = 10;
    Ref<Material> m_silhouetteMaterial;

    Ref<RenderTexture> m_renderTexture;
    Ref<SceneObject> m_previewObject;
    bool m_isRendered = false;
};

class ShopUIItemSlotSprite final : public ShopUIItemSlot {
public:
    static void Describe(Type<ShopUIItemSlotSprite>& type);

private:
    void OnItemSet(Ref<GItem> item) override;

    Ref<Image> m_iconImage;
};

}  // namespace kavrel::inline NarvLib
