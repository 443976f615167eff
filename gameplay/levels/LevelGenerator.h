#pragma once

#include "gameplay/levels/Level.h"

namespace kavrel {

class FTUEHelp;

/// Builds the level that the level manager loads, and clears it away again with its pawns.
class LevelGenerator final : public Component {
public:
    static void Describe(Type<LevelGenerator>& type);

    void GenerateLevel(const Level& level, bool isPreview);

    /// The level as it stands in the scene.
    Ref<SceneObject> LevelPrefab;

private:
    void Wake() override;
    void InternalGenerateLevel(Ref<GameLevel> level);
    void DestroyLevel();

    Ref<FTUEHelp> m_helpPrefab;
};

/// Sits beside the level manager, and gives it the list of levels that the tuned index picks.
class LevelListIndexReplacer final : public Component {
public:
    static void Describe(Type<LevelListIndexReplacer>& type) { type.WakeOrder(-9999); }

private:
    void Wake() override;
};

class LevelPreview final : public LevelPreviewer {
public:
    static void Describe(Type<LevelPreview>& type) {
        type.Field("m_levelGenerator", &LevelPreview::m_levelGenerator);
    }

private:
    Ref<LevelGenerator> m_levelGenerator;
};

}  // namespace kavrel
