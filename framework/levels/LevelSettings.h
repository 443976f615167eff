#pragma once

#include <map>
#include <vector>

#include "framework/states/NGameManager.h"

namespace kavrel {
class Sprite;
}

namespace kavrel::inline NarvLib {

class Theme;

/// A level. It is shared, and the level manager may write the theme and the mirror flag of their cycles into
/// it.
class GameLevel : public Asset {
public:
    static void Describe(Type<GameLevel>& type);

    Ref<Theme> LevelTheme;
    bool IsMirror = false;

    const std::string& LevelTag() const { return m_levelTag; }
    Ref<GameLevel> AlternativeLevel() const { return m_alternativeLevel; }
    virtual float GetCompletionPercent() const { return 0; }

private:
    std::string m_levelTag;
    Ref<GameLevel> m_alternativeLevel;
};

class LevelList final : public Asset {
public:
    static void Describe(Type<LevelList>& type);

    std::vector<Ref<GameLevel>> Levels;
};

/// The icon of a tagged level ahead of the player, at the player, and behind.
struct LevelMapTagSettings {
    static void Describe(Type<LevelMapTagSettings>& type);

    Ref<Sprite> IconTodo;
    Ref<Sprite> IconInProgress;
    Ref<Sprite> IconFinished;
};

struct LevelMapSettings {
    static void Describe(Type<LevelMapSettings>& type);

    int LevelCount = 4;
    std::map<std::string, LevelMapTagSettings> TagDictionnary;
};

class LevelSettings final : public SettingsAssetSingleton<LevelSettings> {
public:
    using States = std::vector<NEGameState>;

    static void Describe(Type<LevelSettings>& type);

    /// The game picks one of these and gives it to the level manager.
    std::vector<Ref<LevelList>> LevelListArray;
    bool LoadLevelOnStart = false;
    /// Where the list starts again once it has been played through.
    int LoopLevelIndex = 0;

    // What entering a state means for the level.
    States LevelStartStates;
    States LeveEndStates;
    States IncrementLevelStates;
    States LoadLevelStates;
    States UnloadLevelStates;

    NarvLib::LevelMapSettings LevelMapSettings;

    /// How many levels in a row share a theme, and a mirror phase.
    int ThemeLevelIteration = 1;
    int MirrorLevelIteration = 1;
    std::vector<Ref<Theme>> Themes;
    bool OverrideThemes = false;
    bool OverrideMirror = false;
};

/// The base of the game's own preview of a level, which does nothing in a running game.
class LevelPreviewer : public Component {};

}  // namespace kavrel::inline NarvLib
