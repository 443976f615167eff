/*
 * Offers a boss or bonus level when the game is about to launch. Start hooks into the title screen
 * and the level manager, and a launch then passes through OnGameAboutToLaunch, which shows the
 * offer if the level to load has a matching one beside it. OnReward unloads the current level,
 * loads the alternative a frame later and launches a frame after that, while Close moves the title
 * screen on to its next step. Both answers first clear isShowing, so only the first of them takes
 * effect.
 */
#include "meta/wheel/AlternativeLevelUI.h"

#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/TitleScreen.h"
#include "framework/themes/Theme.h"
#include "framework/time/ComponentExt.h"
#include "monetization/ads/AdPlacement.h"
#include "platform/base/Format.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {

namespace {

using Lanthorn::Dosage;

constexpr int kLevelsPerBonusSkin = 10;

LevelManager& Levels() { return *SingletonHelper::Get<LevelManager>(); }

}  // namespace

void AlternativeLevelUI::Describe(Type<AlternativeLevelUI>& type) {
    type.Field("m_alternativeLevelType", &AlternativeLevelUI::m_alternativeLevelType)
        .Field("m_previewObjects", &AlternativeLevelUI::m_previewObjects)
        .Field("m_globalPreview", &AlternativeLevelUI::m_globalPreview)
        .Field("m_previewRenderTexturePrefab", &AlternativeLevelUI::m_previewRenderTexturePrefab)
        .Field("m_overrideTheme", &AlternativeLevelUI::m_overrideTheme)
        .Field("m_rewardText", &AlternativeLevelUI::m_rewardText)
        .Method("OnReward", &AlternativeLevelUI::OnReward)
        .Method("Close", &AlternativeLevelUI::Close)
        .Method("PlayHaptic", [](AlternativeLevelUI&) { Haptics::Play(HapticType::Selection); });
}

void AlternativeLevelUI::Start() {
    isShowing = false;
    m_uiView = Owner().GetComponent<UiView>();
    // Should the callback outlive this component, self is null and the answer is false, which does
    // not hold the launch.
    SingletonHelper::Get<TitleScreen>()->RegisterOnAboutToStartCallback(
        [self = Ref(this)] { return self && self->OnGameAboutToLaunch(); });
    Levels().OnLevelLoad.Add(this, &AlternativeLevelUI::OnLevelLoad);
    m_preview.Init(m_previewRenderTexturePrefab, *m_globalPreview);
    m_rewardText->SetText(Format(
        "+{0}", (IsBoss() ? Dosage::MoneyEarnedByBossLevel : Dosage::MoneyEarnedByBonusLevel).GetValue(0)));
}

// The switch and the tag both follow this component's type, so a boss offer does not react to a
// bonus level, nor the other way round.
bool AlternativeLevelUI::Offers(Ref<GameLevel> level) const {
    const bool isOn = IsBoss() ? Dosage::EnableBossLevel : Dosage::EnableBonusLevel;
    return isOn && level && level->LevelTag() == (IsBoss() ? "boss" : "bonus");
}

bool AlternativeLevelUI::OnGameAboutToLaunch() {
    // Set by OnReward, so that the launch LoadAlternative asks for is not met with the offer
    // again.
    if (Levels().ShouldLoadAlternativeLevel) return false;
    const Ref<GameLevel> level = Levels().GetLevelToLoad();
    if (!level || !Offers(level->AlternativeLevel())) return false;
    Show();
    return true;
}

void AlternativeLevelUI::Show() {
    m_uiView->Show();
    m_preview.Show(GetSkinToDisplay(), false);
    isShowing = true;
    OmniPushItem::HideCurrentOmniPushItem();
}

Ref<SkinItem> AlternativeLevelUI::GetSkinToDisplay() const {
    if (m_previewObjects.empty()) return {};
    // A boss always shows the first skin. A bonus moves on one skin every ten levels and wraps
    // round: with four skins, level index 37 gives 37 / 10 % 4 = 3, and index 47 gives 4 % 4 = 0.
    return m_previewObjects[IsBoss()
                                ? 0
                                : Levels().RealLevelIndex() / kLevelsPerBonusSkin % m_previewObjects.size()];
}

void AlternativeLevelUI::Update() {
    if (m_preview.Item() && !m_uiView->IsHidden()) m_preview.Render(m_preview.Item()->PreviewLocalOffset, 0);
}

// The old level is gone only at the end of this frame, and the new one has started only in the frame after
// its load.
void AlternativeLevelUI::OnReward() {
    if (!std::exchange(*isShowing, false)) return;
    Levels().UnloadLevel();
    Levels().ShouldLoadAlternativeLevel = true;
    // Tells OnLevelLoad to leave the theme to LoadAlternative, which clears this once the load is
    // done.
    m_loadFromPopup = true;
    m_uiView->Hide();
    ComponentExt::InvokeNextFrame(this, {this, &AlternativeLevelUI::LoadAlternative});
}

void AlternativeLevelUI::LoadAlternative() {
    Levels().LoadCurrentLevel();
    ApplyTheme();
    m_loadFromPopup = false;
    // Runs only in the next frame, so the trial skin below is equipped before the game launches.
    ComponentExt::InvokeNextFrame(this, [] { SingletonHelper::Get<TitleScreen>()->LaunchGame(); });

    const Ref<SkinItem> trial = m_preview.Item().As<SkinItem>();
    if (IsBoss() || !trial) return;
    SaveDataMainV1& save = MainSaveData();
    // The worn skin is noted before the trial replaces it; in the other order the trial itself
    // would be noted.
    save.LastEquippedSkin = save.EquippedSkin.GetCurrentSkin(SkinCategory::PAWN_SKIN);
    save.EquippedSkin.EquipSkin(SkinCategory::PAWN_SKIN, trial);
}

void AlternativeLevelUI::Close() {
    if (!std::exchange(*isShowing, false)) return;
    m_uiView->Hide();
    Haptics::Play(HapticType::Selection);
    SingletonHelper::Get<TitleScreen>()->NextStep();
}

// At the end of the frame, because the level manager applies the level's own theme after this event. A load
// by the offer itself applies it at once, after the load.
void AlternativeLevelUI::OnLevelLoad(Ref<GameLevel> level) {
    if (Offers(level) && !m_loadFromPopup)
        ComponentExt::InvokeEndOfFrame(this, {this, &AlternativeLevelUI::ApplyTheme});
}

void AlternativeLevelUI::ApplyTheme() {
    if (m_overrideTheme) SingletonHelper::Get<ThemeManager>()->SetNewTheme(m_overrideTheme);
}

}  // namespace kavrel
