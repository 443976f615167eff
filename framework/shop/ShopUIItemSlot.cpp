/*
 * Shows shop items in slots that appear in a wave, flash during a random unlock and mark what is
 * equipped. A page panel calls Init once, and later refreshes read the save data again, so a
 * slot's flag is only as new as its last RefreshSlot. The 3D kind draws its model into a texture
 * of its own through the manager's shared Icon3DRenderer.
 */
#include "framework/shop/ShopUIItemSlot.h"

#include "framework/save/SaveManager.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/shop/UI3DCamera.h"
#include "framework/time/ComponentExt.h"
#include "platform/assets/Assets.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void ShopUIItemSlot::Describe(Type<ShopUIItemSlot>& type) {
    type.Field("m_lockedIcon", &ShopUIItemSlot::m_lockedIcon)
        .Field("m_highlightImage", &ShopUIItemSlot::m_highlightImage)
        .Field("m_usedIcon", &ShopUIItemSlot::m_usedIcon)
        .Field("m_animate", &ShopUIItemSlot::m_animate)
        .Method("OnClick", &ShopUIItemSlot::OnClick);
}

// The manager and Item are set before the virtual calls, since the 3D slot's OnItemSet looks for
// the renderer on the manager and RefreshSlot looks Item up in the inventory.
void ShopUIItemSlot::Init(Ref<UIShopPage> page, Ref<GItem> item, int animationOrder) {
    m_shopUIManager = Owner().GetComponentInParent<ShopUIManager>();
    Item = item;
    m_page = page;
    m_animationOrder = animationOrder;
    OnItemSet(item);
    RefreshSlot();
}

void ShopUIItemSlot::RefreshSlot() {
    UnlockedItem = MainSaveData().Inventory.HasItem(Item);
    if (m_lockedIcon) m_lockedIcon->SetEnabled(false);
    RefreshUsed();
}

bool ShopUIItemSlot::IsInUse() const {
    const SkinInventory& equipped = MainSaveData().EquippedSkin;
    // A skin's slot also counts as in use while its golden variant is the one equipped.
    const Ref<SkinItem> skin = Item.As<SkinItem>();
    return equipped.HasSkinEquipped(Item) || (skin && equipped.HasSkinEquipped(skin->m_goldenVariant));
}

void ShopUIItemSlot::RefreshUsed() {
    // A shrink still under way would switch the icon off at its end, even if the item has been
    // equipped again since.
    m_lastScaleUseWidget.Kill();
    if (IsInUse()) {
        m_usedIcon->SetActive(true);
        m_lastScaleUseWidget = Tween::Scale(m_usedIcon, 1, 0.3f).SetEase(Ease::OutBack);
    } else {
        m_lastScaleUseWidget = Tween::Scale(m_usedIcon, 0, 0.3f).SetEase(Ease::InCubic);
        m_lastScaleUseWidget.OnComplete(this, [this] { m_usedIcon->SetActive(false); });
    }
}

void ShopUIItemSlot::OnShow(bool instantAction) {
    if (m_animate) {
        // With an order of 3 the slot waits 0.7 seconds, or 0.3 when the action is instant.
        const float delay = (instantAction ? 0 : 0.4f) + 0.1f * m_animationOrder;
        m_lastScaleTweener.Kill();
        m_lastScaleTweener =
            Tween::Scale(Owner(), 1, 0.2f).From(kZero).SetEase(Ease::OutBack).SetDelay(delay);
    }
    RefreshSlot();
}

void ShopUIItemSlot::OnClick() {
    // A swipe that starts or ends on a slot must not equip its item.
    if (m_shopUIManager->IsDragging()) return;
    Owner().SetLocalScale(kOne);
    m_lastScaleTweener.Kill();
    m_lastScaleTweener = Tween::PunchScale(Owner(), {0.1f, 0.1f, 0}, 0.3f, 1, 1);
    if (UnlockedItem) Item->Use(1);
    Haptics::Play(HapticType::Selection);
    // Equipping this item can take another out of use, so the marks on all pages are refreshed.
    m_shopUIManager->RefreshUsed();
}

// Takes 0.4 seconds in all, while UIRandomUnlock moves on after 0.2, so the next slot lights up as
// this one fades.
void ShopUIItemSlot::Flash() {
    Tween::Sequence(this)
        .Append(Tween::Fade(m_highlightImage, 1, 0.2f))
        .Append(Tween::Fade(m_highlightImage, 0, 0.2f));
    OnFlash();
}

void ShopUIItemSlot3D::Describe(Type<ShopUIItemSlot3D>& type) {
    type.Base<ShopUIItemSlot>()
        .Field("m_iconImage", &ShopUIItemSlot3D::m_iconImage)
        .Field("m_renderTexturePrefab", &ShopUIItemSlot3D::m_renderTexturePrefab)
        .Field("m_rotationSpeed", &ShopUIItemSlot3D::m_rotationSpeed)
        .Field("m_silhouetteMaterial", &ShopUIItemSlot3D::m_silhouetteMaterial);
}

void ShopUIItemSlot3D::OnItemSet(Ref<GItem> item) {
    constexpr Vector3 kOutOfSight(20000);
    // Without a renderer or a model no texture is made, and LateUpdate and Render take its absence
    // as a sign to do nothing.
    if (!m_shopUIManager->Icon3DRenderer || !item->PreviewObject) return;
    m_previewObject = Instantiate(item->PreviewObject,
                                  {.position = kOutOfSight, .rotation = Euler(item->PreviewStartRotation)});
    m_shopUIManager->Icon3DRenderer->InitObject(m_previewObject, true);
    m_renderTexture = Assets::Copy(m_renderTexturePrefab);
    m_iconImage->SetTexture(m_renderTexture);
    // LateUpdate draws the current page alone, so this call gives slots on other pages a first
    // picture.
    ComponentExt::InvokeNextFrame(this, {this, &ShopUIItemSlot3D::Render});
}

void ShopUIItemSlot3D::OnDestroy() {
    // The model was created without the slot as its parent, so it has to be removed separately.
    Destroy(m_previewObject);
    Destroy(m_renderTexture);
}

void ShopUIItemSlot3D::RefreshSlot() {
    ShopUIItemSlot::RefreshSlot();
    m_iconImage->material = UnlockedItem ? nullptr : m_silhouetteMaterial;
    // A model that doesn't turn is drawn just once, so it must be marked stale to be drawn again.
    m_isRendered = false;
}

void ShopUIItemSlot3D::LateUpdate() {
    if (m_renderTexture && !m_shopUIManager->UIView().IsHidden() && m_page == &m_shopUIManager->CurrentPage())
        Render();
}

void ShopUIItemSlot3D::Render() {
    if (!m_renderTexture || !m_shopUIManager->Icon3DRenderer || (m_rotationSpeed == 0 && m_isRendered))
        return;
    m_shopUIManager->Icon3DRenderer->Render(m_previewObject, m_renderTexture, Item->PreviewLocalOffset,
                                            Item->PreviewRotateAxis, m_rotationSpeed,
                                            Item->PreviewCameraDistance, Item->LightIntensity);
    m_isRendered = true;
}

void ShopUIItemSlotSprite::Describe(Type<ShopUIItemSlotSprite>& type) {
    type.Base<ShopUIItemSlot>().Field("m_iconImage", &ShopUIItemSlotSprite::m_iconImage);
}

void ShopUIItemSlotSprite::OnItemSet(Ref<GItem> item) { m_iconImage->SetSprite(item->Icon); }

}  // namespace kavrel::inline NarvLib
