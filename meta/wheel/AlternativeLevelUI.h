#pragma once

#include "framework/levels/LevelSettings.h"
#include "framework/skins/SkinItem.h"
#include "monetization/offers/ItemPreview.h"
#include "platform/scene/World.h"

namespace kavrel {
class Text;
class UiView;
}  // namespace kavrel

namespace kavrel {

/// Holds the launch of a level that has a boss or a bonus level beside it, and offers that instead.
class AlternativeLevelUI final : public Component {
public:
    static void Describe(Type<AlternativeLevelUI>& type);

    enum class AlternativeLevelType { BOSS, BONUS };

    static inline WorldLocal<bool> isShowing{false};

    bool OnGameAboutToLaunch();
    void Show();
    /// A bonus level is played in this skin.
    Ref<SkinItem> GetSkinToDisplay() const;
    void OnReward();
    void Close();

private:
    void Start() override;
    void Update() override;
    bool IsBoss() const { return m_alternativeLevelType == AlternativeLevelType::BOSS; }
    bool Offers(Ref<GameLevel> level) const;
    void LoadAlternative();
    void OnLevelLoad(Ref<GameLevel> level);
    void ApplyTheme();

    AlternativeLevelType m_alternativeLevelType = AlternativeLevelType::BOSS;
    std::vector<Ref<SkinItem>> m_previewObjects;
    Ref<RawImage> m_globalPreview;
    Ref<RenderTexture> m_previewRenderTexturePrefab;
    /// Without one, the level keeps its own theme.
    Ref<Theme> m_overrideTheme;
    Ref<Text> m_rewardText;

    Ref<UiView> m_uiView;
    ItemPreview m_preview;
    /// From the offer's taking to its load.
    bool m_loadFromPopup = false;
};

}  // namespace kavrel
