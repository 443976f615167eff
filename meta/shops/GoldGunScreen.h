#pragma once

#include "framework/skins/SkinItem.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Image;
class RawImage;
class RenderTexture;
class Sprite;
class Text;
class UiView;

/// Shows off a gun that was just unlocked, turns it to gold as a teaser, and counts the videos that earn
/// that.
class GoldGunScreen final : public Component {
public:
    static void Describe(Type<GoldGunScreen>& type);
    /// By its page in the gun shop; 0 for a gun on none.
    static int GetNeededAds(Ref<SkinItem> gun);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnShow();
    void ShowRarity(Ref<SkinItem> gun) const;
    void Present(Ref<SkinItem> skin, bool golden);
    void SwitchToGold();
    void OnGunRewardedAd();
    void UpdateCount(int count, int totalCount) const;

    std::vector<Ref<SceneObject>> m_objectsGoldOnly;
    std::vector<Ref<SceneObject>> m_objectsGenuineOnly;
    Ref<Text> m_titleText;
    Ref<Text> m_rarityText;
    Ref<Text> m_adText;
    Ref<RawImage> m_globalPreview;
    Ref<RenderTexture> m_previewRenderTexturePrefab;
    /// One dot for each video, and the dots' images.
    std::vector<Ref<SceneObject>> m_dotList;
    std::vector<Ref<Image>> m_dotColorList;
    std::vector<Color> m_rarityColors;
    Color m_dotInactive = kWhite;
    Color m_dotActive = kWhite;
    Ref<Image> m_background;
    Ref<Sprite> m_backgroundGenuine;
    Ref<Sprite> m_backgroundGold;

    Ref<RenderTexture> m_globalPreviewRenderTexture;
    Ref<UiView> m_view;
    Ref<SceneObject> m_previewModel;
    Ref<SkinItem> m_shownItem;
    float m_rotationSpeed = 0;
    Tween m_teaser;
};

}  // namespace kavrel
