/*
 * Turns game events into tutorial hints, chosen by the saved level index, and hands them to
 * guidFightScreen for display. Enemy spawns and the title screen closing lead to hints about the
 * level, while the title screen opening leads to offers of a free upgrade. isShowedGuide limits
 * the level hints until the game ends, and m_awaitsLesson lets a barrel or trap event dismiss a
 * hint once per run.
 */
#include "meta/tutorial/GuideManager.h"

#include "framework/save/SaveManager.h"
#include "framework/screens/TitleScreen.h"
#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/ExplosiveBarrel.h"
#include "gameplay/elements/Traps.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/spawning/SpawnZone.h"
#include "meta/tutorial/GuidFightScreen.h"
#include "meta/upgrades/UpgradeButtons.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/RectTransform.h"

namespace kavrel {

namespace {

// The level index of each hint.
constexpr int kEnemyLevel = 0;
constexpr int kBarrelLevel = 1;
constexpr int kCitizenLevel = 7;
constexpr int kLadderLevel = 9;
constexpr int kIncomeLevel = 11;

int LevelIndex() { return MainSaveData().Level; }

}  // namespace

void GuideManager::Describe(Type<GuideManager>& type) {
    type.Field("guidFightScreen", &GuideManager::guidFightScreen);
}

void GuideManager::Wake() {
    instance = this;
    CrowdManager::OnGameEnd.Add(this, [this] { isShowedGuide = false; });
    SpawnZone::OnSpawnEnemyEvent.Add(this, &GuideManager::OnSpawnEnemyEvent);
    TitleScreen::OnHideEvent.Add(this, &GuideManager::OnSpawnTeamEvent);
    TitleScreen::OnShowEvent.Add(this, &GuideManager::OnTitleScreenShowEvent);
    ExplosiveBarrel::ExplosiveEvent.Add(this, [this] { OnLessonLearnt(kBarrelLevel); });
    SuspendedTrap::SuspendedTrapEvent.Add(this, [this] { OnLessonLearnt(kLadderLevel); });
}

void GuideManager::ShowGuide(Ref<SceneObject> target, std::string_view info, float delay,
                             Delegate<> clickAction) {
    guidFightScreen->PlayGuid(target, info, delay, std::move(clickAction));
}

void GuideManager::ShowGuide(Ref<RectTransform> target, std::string_view info, float delay,
                             Delegate<> clickAction) {
    guidFightScreen->PlayGuid(target, info, delay, std::move(clickAction));
}

void GuideManager::HideGuide() { guidFightScreen->StopGuid(); }

bool GuideManager::PointAtMarker(std::string_view info, float delay) {
    // The marker is found by its object name, so renaming it in a level silently removes the hint.
    const Ref<SceneObject> marker = SceneObject::Find("guidePos");
    if (marker) ShowGuide(marker, info, delay);
    return bool(marker);
}

void GuideManager::OnSpawnEnemyEvent(Ref<Pawn> pawn) {
    // The first enemy uses up the chance on every level, even one without an enemy hint, so later
    // spawns return here.
    if (std::exchange(isShowedGuide, true)) return;
    if (LevelIndex() == kEnemyLevel) ShowGuide(Ref(pawn->Owner()), "快击倒红色敌人！", 0.5f);
    if (LevelIndex() == kBarrelLevel) PointAtMarker("射击油桶炸飞敌人", 1);
}

void GuideManager::OnSpawnTeamEvent() {
    // A forced hint points at a control, which is of no use once the title screen is gone; left
    // up, it would also keep the game stopped.
    if (guidFightScreen->IsForced()) HideGuide();
    m_awaitsLesson = true;
    // The flag is set only if a marker was found. Once it is set, the first enemy to spawn cannot
    // replace this hint during its four seconds of delay.
    if (LevelIndex() == kLadderLevel && !isShowedGuide) isShowedGuide = PointAtMarker("射击让梯子掉落", 4);
}

void GuideManager::OnLessonLearnt(int levelIndex) {
    // The level is compared first, so that a barrel blown up on another level does not use up
    // m_awaitsLesson.
    if (LevelIndex() == levelIndex && std::exchange(m_awaitsLesson, false)) HideGuide();
}

template <class UpgradeButton>
void GuideManager::OfferFreeUpgrade(std::string_view shownKey, std::string_view info) {
    const std::vector<Ref<UpgradeButton>> buttons = World::FindAll<UpgradeButton>();
    // Both tests come before the key is stored: a lobby without such a button does not use up the
    // offer, which is made once per stored key.
    if (Preferences::Has(shownKey) || buttons.empty()) return;
    Preferences::SetInt(shownKey, 1);
    const Ref<UpgradeButton> button = buttons.front();
    ShowGuide(Ref(RectTransform::Of(button->Owner())), info, 0.5f, [button] {
        // OnClick charges nothing and starts no video while isFree is set, though it still stops
        // at the maximum level. The flag is cleared right after, so the next press is paid for as
        // usual.
        button->isFree = true;
        button->OnClick();
        button->isFree = false;
    });
}

void GuideManager::OnTitleScreenShowEvent() {
    // The first of these comes half a second into the run, when a quick player may be in the level already.
    if (GameState() != NEGameState::LOBBY) return;
    // A player who has already bought this upgrade needs no introduction to it.
    if (LevelIndex() == kIncomeLevel && MainSaveData().PassiveIncomeUpgradeLevel == 0) {
        OfferFreeUpgrade<TimeUpgradeButton>("isShowedTimeUpgradeGuide", "升级可提升离线收益！");
    } else if (LevelIndex() == kCitizenLevel) {
        OfferFreeUpgrade<CitizenUpgradeButton>("isShowedPeopleUpgradeGuide", "升级可增加同伴！");
    }
}

}  // namespace kavrel
