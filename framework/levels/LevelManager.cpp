/*
 * Turns the saved level number into a level of the list, and loads, unloads and scores it as the
 * game changes state. Work arrives through OnStateChanged, which updates the counters in the main
 * save first, then unloads, then loads, and last resets what belongs to a single attempt. Other
 * code hears of a level through OnLevelLoad and OnLevelUnload. Without a level list nothing is
 * loaded, so the list must be set before the first load.
 */
#include "framework/levels/LevelManager.h"

#include "framework/save/SaveManager.h"
#include "framework/save/StoredNumbers.h"
#include "framework/themes/Theme.h"
#include "platform/base/Log.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {

namespace {

/// Until then, there being no level means that the game has only just started.
constexpr double kStartUpSeconds = 2;

const LevelSettings& Settings() { return *SingletonHelper::Get<LevelSettings>(); }

/// Which of `phases` a level falls into, when each lasts for `length` levels.
size_t Phase(int levelIndex, int length, size_t phases) {
    // With a length of 3 and 2 phases, levels 0 to 2 give 0, levels 3 to 5 give 1, and level 6
    // gives 0 again. Negative indexes are raised to 0 before the unsigned remainder, where they
    // would wrap. `phases` must not be 0.
    return std::max(levelIndex, 0) / std::max(length, 1) % phases;
}

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
    type.WakeOrder(-9997)
        .Field("CurrentLevel", &LevelManager::CurrentLevel)
        .Field("LevelList", &LevelManager::m_levelList)
        .Field("ShouldLoadAlternativeLevel", &LevelManager::ShouldLoadAlternativeLevel)
        .Field("BannedTags", &LevelManager::BannedTags)
        .Field("m_currentZombieMoney", &LevelManager::m_currentZombieMoney)
        .Property("RealLevelIndex", &LevelManager::RealLevelIndex, &LevelManager::SetRealLevelIndex)
        .Property("LevelTryAmount", &LevelManager::LevelTryAmount)
        .Property("LevelTotalTime", &LevelManager::LevelTotalTime)
        .Property("LevelAmount", &LevelManager::LevelAmount);
}

void LevelManager::Wake() {
    SingletonHelper::InitSingleton<LevelManager>(this, true);
    SingletonHelper::Get<NGameManager>()->OnStateChanged.Add(this, &LevelManager::OnStateChanged);
    // Restored here and not in Start, because Start may already load a level and that load reads
    // the flag.
    RestoreKeptAlternativeLevel();
}

void LevelManager::KeepAlternativeLevel() {
    ShouldLoadAlternativeLevel = true;
    Preferences::SetInt(kKeptAlternativeKey, 1);
}

void LevelManager::RestoreKeptAlternativeLevel() {
    if (!Preferences::Has(kKeptAlternativeKey)) return;
    if (Preferences::GetInt(kKeptAlternativeKey) == 1) {
        ShouldLoadAlternativeLevel = true;
        return;
    }
    Log::Error("preferences.json: {} is not 1, and is dropped", kKeptAlternativeKey);
    Preferences::Delete(kKeptAlternativeKey);
}

void LevelManager::Start() {
    if (Settings().LoadLevelOnStart) LoadCurrentLevel();
}

int LevelManager::RealLevelIndex() const { return MainSaveData().Level; }
void LevelManager::SetRealLevelIndex(int index) { MainSaveData().Level = index; }
int LevelManager::LevelTryAmount() const { return MainSaveData().LevelTryAmount; }
int LevelManager::LevelTotalTime() const { return MainSaveData().TotalLevelTime; }

// Expects at least one level. With 10 levels and a loop start of 3, index 9 stays 9, index 10
// becomes 3, index 16 becomes 9 and index 17 becomes 3 again. A single level is answered first, so
// that its loop start does not matter.
int LevelManager::PositionInList(int levelIndex) const {
    const int count = LevelAmount();
    const int loopStart = Settings().LoopLevelIndex;
    if (count == 1 || levelIndex < 0) return 0;
    if (levelIndex < count) return levelIndex;
    // The bounds on `loopStart` also keep the divisor above 0.
    if (loopStart >= 0 && loopStart < count) return loopStart + (levelIndex - count) % (count - loopStart);
    Log::Error("Infinite loop in LevelManager.GetLevelToLoad() fix data");
    return 0;
}

Ref<GameLevel> LevelManager::GetLevelForIndex(int levelIndex) const {
    return LevelAmount() > 0 ? m_levelList->Levels[PositionInList(levelIndex)] : nullptr;
}

Ref<Theme> LevelManager::GetThemeForIndex(int levelIndex) const {
    const LevelSettings& settings = Settings();
    if (LevelAmount() == 0) return {};
    // Without themes to cycle through, the level's own theme counts. This check also keeps Phase
    // from dividing by 0.
    if (!settings.OverrideThemes || settings.Themes.empty()) return GetLevelForIndex(levelIndex)->LevelTheme;
    return settings.Themes[Phase(levelIndex, settings.ThemeLevelIteration, settings.Themes.size())];
}

Ref<GameLevel> LevelManager::GetLevelToLoad() const {
    const int index = RealLevelIndex();
    const Ref<GameLevel> level = GetLevelForIndex(index);
    if (!level) return {};
    // Both values are written into the level of the list, even when its alternative is returned
    // below. If the theme list is empty, the level just gets its own theme back.
    if (Settings().OverrideThemes) level->LevelTheme = GetThemeForIndex(index);
    // With an iteration of 2, levels 0 and 1 are plain, 2 and 3 are mirrored, and 4 is plain
    // again.
    if (Settings().OverrideMirror) level->IsMirror = Phase(index, Settings().MirrorLevelIteration, 2) != 0;
    return ShouldLoadAlternativeLevel && level->AlternativeLevel() ? level->AlternativeLevel() : level;
}

void LevelManager::LoadLevel(Ref<GameLevel> level) {
    // A level that is already current is not loaded again and raises no event, so replaying it
    // needs UnloadLevel first.
    if (!level || level == CurrentLevel) return;
    CurrentLevel = level;
    OnLevelLoad(level);
    if (level->LevelTheme) SingletonHelper::Get<ThemeManager>()->SetNewTheme(level->LevelTheme);
}

void LevelManager::UnloadLevel() {
    // Later than start-up the event is raised even without a level. `CurrentLevel` is cleared only
    // after it, so listeners can still read it.
    if (!CurrentLevel && Time::Now() < kStartUpSeconds) return;
    OnLevelUnload(CurrentLevel);
    CurrentLevel = {};
}

void LevelManager::MultiplyLevelCurrency(Ref<GCurrency>, float multiplier) {
    // Adds just the difference: 40 with a multiplier of 2.5 adds 60 and ends at 100.
    if (m_currentZombieMoney > 0) AddZombieMoney(m_currentZombieMoney * multiplier - m_currentZombieMoney);
}

void LevelManager::OnStateChanged(NEGameState newState, NEGameState oldState) {
    const LevelSettings& settings = Settings();
    SaveDataMainV1& save = MainSaveData();
    const auto enters = [&](const LevelSettings::States& states) {
        return std::ranges::count(states, newState) > 0;
    };

    // Comes before the load below, which must pick the new level. The sum is taken as a double, so
    // it cannot overflow the way an int would.
    if (enters(settings.IncrementLevelStates)) save.Level = ToInt(save.Level + 1.0);
    if (enters(settings.LeveEndStates)) {
        save.TotalLevelTime =
            AddSeconds(save.TotalLevelTime,
                       SingletonHelper::Get<NGameManager>()->GetTimeSinceStateEnter(NEGameState::INGAME));
    }
    // Cleared only on leaving the victory, so that its listeners can still report the level just won.
    if (std::ranges::count(settings.IncrementLevelStates, oldState))
        save.LevelTryAmount = save.TotalLevelTime = 0;
    // Unloading must precede loading: for a state in both lists, LoadLevel would otherwise ignore
    // a level that is still current.
    if (enters(settings.UnloadLevelStates)) UnloadLevel();
    if (enters(settings.LoadLevelStates)) LoadCurrentLevel();
    // Comes after the load, so that a state which both loads and starts still gets the alternative
    // level. It also follows the clearing above, so the first try at a new level counts as 1.
    if (enters(settings.LevelStartStates)) {
        ++save.LevelTryAmount;
        ShouldLoadAlternativeLevel = false;
        // The preferences are written only if the key was there, which spares a write at other
        // level starts.
        if (Preferences::Has(kKeptAlternativeKey)) {
            Preferences::Delete(kKeptAlternativeKey);
            Preferences::Save();
        }
        m_currentZombieMoney = 0;
    }
}

}  // namespace kavrel::inline NarvLib
