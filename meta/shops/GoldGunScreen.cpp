/*
 * Presents the equipped gun as unlocked, teases its golden variant and counts the ads watched
 * towards it. Showing the view runs OnShow, which resets the dots and starts a timed sequence; the
 * sequence drives m_rotationSpeed, which Update passes to the preview camera, and swaps the model
 * for the golden one on the way. A rewarded ad redraws the count and the dots, and hides the view
 * once enough are watched. The screen owns the preview model and its copy of the render texture.
 */
#include "meta/shops/GoldGunScreen.h"

#include "framework/core/NGameplayCore.h"
#include "framework/shop/ShopUIManager.h"
#include "framework/shop/UI3DCamera.h"
#include "framework/text/I18n.h"
#include "meta/audio/AudioMrg.h"
#include "meta/shops/ShopPageHandler.h"
#include "platform/assets/Assets.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {
namespace {

// Degrees a second.
constexpr float kCalmSpin = 90;
// More than three full turns a second, against a quarter turn at kCalmSpin.
constexpr float kWildSpin = 1200;
constexpr float kWatchedDotScale = 1.2f;

int PageOf(Ref<SkinItem> gun) { return ShopUIManager::Of(ShopType::GUN)->GetPageForItem(gun); }

}  // namespace

void GoldGunScreen::Describe(Type<GoldGunScreen>& type) {
    using Self = GoldGunScreen;
    type.Field("m_objectsGoldOnly", &Self::m_objectsGoldOnly)
        .Field("m_objectsGenuineOnly", &Self::m_objectsGenuineOnly)
        .Field("m_titleText", &Self::m_titleText)
        .Field("m_rarityText", &Self::m_rarityText)
        .Field("m_adText", &Self::m_adText)
        .Field("m_globalPreview", &Self::m_globalPreview)
        .Field("m_previewRenderTexturePrefab", &Self::m_previewRenderTexturePrefab)
        .Field("m_dotList", &Self::m_dotList)
        .Field("m_dotColorList", &Self::m_dotColorList)
        .Field("m_rarityColors", &Self::m_rarityColors)
        .Field("m_dotInactive", &Self::m_dotInactive)
        .Field("m_dotActive", &Self::m_dotActive)
        .Field("m_background", &Self::m_background)
        .Field("m_backgroundGenuine", &Self::m_backgroundGenuine)
        .Field("m_backgroundGold", &Self::m_backgroundGold)
        .Method("OnReward", [](Self&) { ShopPageHandler::OnRewardedAdRewardedStatic(); });
}

// The gun's shop page sets its price in ads. A gun on another page or on none needs 0, which shows
// no dots and lets the next rewarded ad hide the view.
int GoldGunScreen::GetNeededAds(Ref<SkinItem> gun) {
    switch (PageOf(gun)) {
        case 0: return Dosage::CommonGoldGunAdsNeeded;
        case 1: return Dosage::EpicGoldGunAdsNeeded;
        case 2: return Dosage::LegendaryGoldGunAdsNeeded;
        default: return 0;
    }
}

void GoldGunScreen::Start() {
    m_view = Owner().GetComponent<UiView>();
    m_view->onShowStarted.Add(this, &GoldGunScreen::OnShow);
    UpdateCount(0, 1);
    ShopPageHandler::OnGoldGunRewardedAd->Add(this, &GoldGunScreen::OnGunRewardedAd);
    // The screen draws into a copy of its own, not the prefab, and OnDestroy frees it.
    m_globalPreviewRenderTexture = Assets::Copy(m_previewRenderTexturePrefab);
    m_globalPreview->SetTexture(m_globalPreviewRenderTexture);
}

void GoldGunScreen::OnDestroy() {
    Destroy(m_previewModel);
    Destroy(m_globalPreviewRenderTexture);
}

void GoldGunScreen::UpdateCount(int count, int totalCount) const {
    m_adText->SetText(Format("{0} / {1}", count, totalCount));
}

void GoldGunScreen::OnShow() {
    const Ref<SkinItem> gun = EquippedBaseGun();
    const int needed = GetNeededAds(gun);
    // With 3 ads needed and 5 dots, dots 0 to 2 show. Scale and colour are reset too, since
    // OnGunRewardedAd changes them. m_dotColorList must be at least as long as m_dotList, or at()
    // throws.
    for (int i = 0; i < std::ssize(m_dotList); ++i) {
        m_dotList[i]->SetLocalScale(kOne);
        m_dotList[i]->SetActive(i < needed);
        m_dotColorList.at(i)->SetColor(m_dotInactive);
    }
    ShowRarity(gun);
    Present(gun, false);
    UpdateCount(0, needed);

    // The teaser of an earlier showing must not gild this gun early.
    m_teaser.Kill();
    m_rotationSpeed = kCalmSpin;
    // Calm for 2 s, at full speed by 2.8 s, held until 3.3 s, golden from then on, and calm again
    // at 4.3 s.
    m_teaser = Tween::Sequence(this)
                   .AppendInterval(2)
                   .Append(Tween::Member(this, m_rotationSpeed, kWildSpin, 0.8f).SetEase(Ease::OutCubic))
                   .AppendInterval(0.5f)
                   .AppendCallback({this, &GoldGunScreen::SwitchToGold})
                   .Append(Tween::Member(this, m_rotationSpeed, kCalmSpin, 1));
    AudioMrg::instance->PlaySound(AudioClipPath::unlockskin, false);
}

void GoldGunScreen::ShowRarity(Ref<SkinItem> gun) const {
    const int page = PageOf(gun);
    // Without a page there is no name to look up and no valid colour index, so the label is
    // blanked.
    if (page < 0) return m_rarityText->SetText("");
    m_rarityText->SetText(
        I18n::GetString("shop_page_name_" + ShopUIManager::Of(ShopType::GUN)->PageSettings(page).PageName));
    m_rarityText->SetColor(m_rarityColors.at(page));
}

void GoldGunScreen::Present(Ref<SkinItem> skin, bool golden) {
    m_titleText->SetText(I18n::GetString(golden ? "shop_skin_unlocked_gold" : "shop_skin_unlocked"));
    m_background->SetSprite(golden ? m_backgroundGold : m_backgroundGenuine);
    for (const Ref<SceneObject> object : m_objectsGenuineOnly) object->SetActive(!golden);
    for (const Ref<SceneObject> object : m_objectsGoldOnly) object->SetActive(golden);

    Destroy(m_previewModel);
    m_previewModel = Instantiate(skin->PreviewObject, {.rotation = Euler(skin->PreviewStartRotation)});
    SingletonHelper::Get<UI3DCamera>()->InitObject(m_previewModel, true);
    // Update frames the model by this item's offset, axis and distance, so it has to change along
    // with the model.
    m_shownItem = skin;
}

void GoldGunScreen::SwitchToGold() {
    Owner().SetLocalScale(kOne);
    Tween::PunchScale(Owner(), Vector3(0.2f), 0.3f, 1, 1);
    // The equipped gun is read anew when the sequence gets here, and its m_goldenVariant must be
    // set, since Present reads the preview from it.
    Present(EquippedBaseGun()->m_goldenVariant, true);
}

void GoldGunScreen::Update() {
    const Ref<UI3DCamera> camera = SingletonHelper::Get<UI3DCamera>();
    if (!m_previewModel || !camera || m_view->IsHidden()) return;
    // Multiplying by (0, 1, 1) drops the sideways offset: (3, 1, 2) becomes (0, 1, 2).
    camera->Render(m_previewModel, m_globalPreviewRenderTexture,
                   m_shownItem->PreviewLocalOffset * Vector3(0, 1, 1), m_shownItem->PreviewRotateAxis,
                   m_rotationSpeed, m_shownItem->PreviewCameraDistance, 1);
}

void GoldGunScreen::OnGunRewardedAd() {
    const Ref<SkinItem> gun = EquippedBaseGun();
    const int needed = GetNeededAds(gun);
    // The quantity held of the golden variant doubles as the number of ads watched. This handler
    // reads it without adding to it, so it must be raised before the event fires.
    const int watched = PlayerInventory().GetItemQuantity(gun->m_goldenVariant);
    UpdateCount(watched, needed);
    for (int i = 0; i < std::ssize(m_dotList); ++i) {
        if (i < watched) m_dotList[i]->SetLocalScale(Vector3(kWatchedDotScale));
        m_dotColorList.at(i)->SetColor(i < watched ? m_dotActive : m_dotInactive);
    }
    if (watched >= needed) m_view->Hide();
}

}  // namespace kavrel
