#pragma once

#include "framework/levels/LevelSettings.h"

namespace kavrel::inline NarvLib {

class GCurrency;

/// Decides which level is played, loads and unloads it as the states change, and counts its tries, time and
/// money.
class LevelManager final : public Component {
public:
    static void Describe(Type<LevelManager>& type);

    Ref<GameLevel> CurrentLevel;
    Event<Ref<GameLevel>> OnLevelLoad;
    /// The level is empty when none was loaded.
    Event<Ref<GameLevel>> OnLevelUnload;
    /// Holds for the next load, until a level starts.
    bool ShouldLoadAlternativeLevel = false;
    /// Sets `ShouldLoadAlternativeLevel` for a retry that was paid for, and keeps it in the preferences until
    /// a level starts, so that a restart meanwhile still loads the alternative. The caller writes them.
    void KeepAlternativeLevel();
    /// Tags that the level map does not show.
    std::vector<std::string> BannedTags;

    /// The player's progress: from 0, counted over all loops.
    int RealLevelIndex() const;
    void SetRealLevelIndex(int index);
    int LevelTryAmount() const;
    int LevelTotalTime() const;

    Ref<LevelList> GetLevelList() const { return m_levelList; }
    void SetLevelList(Ref<LevelList> levelList) { m_levelList = levelList; }
    int LevelAmount() const { return m_levelList ? static_cast<int>(m_levelList->Levels.size()) : 0; }

    /// These two only look. Both are empty when there are no levels.
    Ref<GameLevel> GetLevelForIndex(int levelIndex) const;
    Ref<Theme> GetThemeForIndex(int levelIndex) const;
    /// The player's level, with the theme and mirror phase of the cycles written into it, or its alternative.
    Ref<GameLevel> GetLevelToLoad() const;

    /// Does not unload the previous level.
    void LoadLevel(Ref<GameLevel> level);
    void LoadCurrentLevel() { LoadLevel(GetLevelToLoad()); }
    void UnloadLevel();

    // The money of this attempt. There is only one amount, whatever the currency.
    void AddZombieMoney(float amount) { m_currentZombieMoney += amount; }
    float GetZombieMoney() const { return m_currentZombieMoney; }
    float GetLevelCurrencyAmount(Ref<GCurrency>) const { return m_currentZombieMoney; }
    void MultiplyLevelCurrency(Ref<GCurrency>, float multiplier);

private:
    void Wake() override;
    void Start() override;
    void OnStateChanged(NEGameState newState, NEGameState oldState);
    void RestoreKeptAlternativeLevel();
    int PositionInList(int levelIndex) const;

    /// The preference that keeps a paid retry of the alternative level.
    static constexpr const char* kKeptAlternativeKey = "RetryAlternativeLevel";

    Ref<LevelList> m_levelList;
    float m_currentZombieMoney = 0;
};

}  // namespace kavrel::inline NarvLib
