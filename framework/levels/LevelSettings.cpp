/*
 * Registers the data of levels, level lists and level settings under fixed names, one Describe for
 * each type. There is no other logic here; the level manager and the level map act on these
 * values.
 */
#include "framework/levels/LevelSettings.h"

#include "framework/themes/Theme.h"
#include "platform/ui/Sprite.h"

namespace kavrel::inline NarvLib {

void GameLevel::Describe(Type<GameLevel>& type) {
    // The registered name is independent of the member: "m_theme" stands for `LevelTheme`.
    // Renaming a member therefore need not change the name it is registered under.
    type.Field("m_theme", &GameLevel::LevelTheme)
        .Field("IsMirror", &GameLevel::IsMirror)
        .Field("m_levelTag", &GameLevel::m_levelTag)
        .Field("m_alternativeLevel", &GameLevel::m_alternativeLevel);
}

void LevelList::Describe(Type<LevelList>& type) { type.Field("Levels", &LevelList::Levels); }

void LevelMapTagSettings::Describe(Type<LevelMapTagSettings>& type) {
    type.Field("IconTodo", &LevelMapTagSettings::IconTodo)
        .Field("IconInProgress", &LevelMapTagSettings::IconInProgress)
        .Field("IconFinished", &LevelMapTagSettings::IconFinished);
}

void LevelMapSettings::Describe(Type<LevelMapSettings>& type) {
    type.Field("LevelCount", &LevelMapSettings::LevelCount)
        .Field("TagDictionnary", &LevelMapSettings::TagDictionnary);
}

// The names follow the members letter by letter, including `LeveEndStates`. Correcting the
// spelling in a string would register the field under another name.
void LevelSettings::Describe(Type<LevelSettings>& type) {
    type.Field("LevelListArray", &LevelSettings::LevelListArray)
        .Field("LoadLevelOnStart", &LevelSettings::LoadLevelOnStart)
        .Field("LoopLevelIndex", &LevelSettings::LoopLevelIndex)
        .Field("LevelStartStates", &LevelSettings::LevelStartStates)
        .Field("LeveEndStates", &LevelSettings::LeveEndStates)
        .Field("IncrementLevelStates", &LevelSettings::IncrementLevelStates)
        .Field("LoadLevelStates", &LevelSettings::LoadLevelStates)
        .Field("UnloadLevelStates", &LevelSettings::UnloadLevelStates)
        .Field("LevelMapSettings", &LevelSettings::LevelMapSettings)
        .Field("ThemeLevelIteration", &LevelSettings::ThemeLevelIteration)
        .Field("MirrorLevelIteration", &LevelSettings::MirrorLevelIteration)
        .Field("Themes", &LevelSettings::Themes)
        .Field("OverrideThemes", &LevelSettings::OverrideThemes)
        .Field("OverrideMirror", &LevelSettings::OverrideMirror);
}

}  // namespace kavrel::inline NarvLib
