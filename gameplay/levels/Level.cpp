/*
 * Answers questions about the current level through the LevelManager singleton, and describes the
 * one field this game adds to a level.
 */
#include "gameplay/levels/Level.h"

#include "framework/levels/LevelManager.h"

namespace kavrel {

void Level::Describe(Type<Level>& type) { type.Base<GameLevel>().Field("LevelPrefab", &Level::LevelPrefab); }

float LevelIndex() { return static_cast<float>(SingletonHelper::Get<LevelManager>()->RealLevelIndex()); }

bool IsLevelMirrored() {
    const Ref<GameLevel> level = SingletonHelper::Get<LevelManager>()->CurrentLevel;
    return level && level->IsMirror;
}

bool LevelHasTag(std::string_view tag) {
    const Ref<GameLevel> level = SingletonHelper::Get<LevelManager>()->CurrentLevel;
    // The whole tag must match; one that merely contains the text does not count.
    return level && level->LevelTag() == tag;
}

}  // namespace kavrel
