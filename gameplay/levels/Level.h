#pragma once

#include "framework/levels/LevelSettings.h"
#include "platform/assets/Assets.h"

namespace kavrel {

/// A level of this game: the framework's, with the template of all that is in it.
class Level final : public GameLevel {
public:
    static constexpr std::string_view kBossTag = "boss";
    static constexpr std::string_view kBonusTag = "bonus";

    static void Describe(Type<Level>& type);

    /// Only the levels that are played are ever loaded.
    LazyRef<SceneObject> LevelPrefab;
};

/// The player's progress from 0, over all loops, as the tuned curves take it.
float LevelIndex();
/// These two are false while no level is loaded.
bool IsLevelMirrored();
bool LevelHasTag(std::string_view tag);

}  // namespace kavrel
