#pragma once

#include "framework/skins/SkinItem.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Image;
class ParticleSystem;
class RectTransform;
class Text;
inline namespace NarvLib {
class ShopUIManager;
}

/// The game's side of one shop screen: its prices, its tabs, its backdrop and, for guns, the golden ones.
class ShopPageHandler final : public Component {
public:
    static void Describe(Type<ShopPageHandler>& type);

    /// Some shop is on screen.
    static inline WorldLocal<bool> IsShowing{false};
    /// A video was watched for the equipped gun. The gun shop hears it first, and books it.
    static inline WorldLocal<Event<>> OnGoldGunRewardedAd;
    static void OnRewardedAdRewardedStatic() { (*OnGoldGunRewardedAd)(); }

    void OnViewHide();
    /// Between the equipped gun and its golden variant.
    void SwitchGold();
    int GetItemUnlockedAmount(int page) const;

private:
    void Wake() override;
    void Start() override;
    void ApplyTunedPrices() const;
    void SettleLayout();

    void OnViewShow();
    void OnPageChanged(int newPage, int oldPage);
    void RefreshName(int page, bool playTween);
    void RefreshButton(int page) const;
    void RefreshCurrentButtons() const { RefreshButton(tmpCurrentPage); }

    void OnSkinChanged(SkinCategory category, Ref<SkinItem> skin);
    bool IsGolden(Ref<SkinItem> skin) const;
    void RefreshAdAmount(Ref<SkinItem> skin) const;
    void OnRewardedAdUpdated() const;

    Ref<ShopUIManager> m_shopUIManager;
    /// The highlight that moves to the current page's tab, with its image and the page's name.
    Ref<RectTransform> m_sliderButton;
    Ref<Image> m_sliderColor;
    Ref<Text> m_buttonText;
    Ref<Image> m_previewBackground;
    // One of each for every page.
    std::vector<Ref<RectTransform>> m_buttonsPositions;
    std::vector<Color> m_buttonColor;
    std::vector<Color> m_topColor;
    std::vector<Color> m_bottomColor;

    Ref<SceneObject> m_goldUnlockedPanel;
    Ref<SceneObject> m_goldLockedPanel;
    Ref<SceneObject> m_useGoldObject;
    Ref<Text> m_adsCount;
    Ref<ParticleSystem> m_backgroundParticleSystem;
    Ref<ParticleSystem> m_goldBackgroundParticleSystem;
    bool m_hideGoldGunPanel = false;

    SkinCategory m_skinCategory = SkinCategory::GUN;
    std::array<Tween, 3> m_highlightTweens;
    std::array<Tween, 2> m_backgroundTweens;
    Tween m_lastTextSizeTween;
    int tmpCurrentPage = 0;
};

/// The equipped gun as the shop lists it, even while its golden variant is in use.
Ref<SkinItem> EquippedBaseGun();

}  // namespace kavrel
