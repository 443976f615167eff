/*
 * Instantiates the loaded level's template and points the camera rig at its spline, then on unload
 * destroys it and returns loose pawns to their pools. Wake ties both halves to the level manager's
 * events, and LevelPrefab carries the instance from one to the other. A second component picks the
 * level manager's list of levels.
 */
#include "gameplay/levels/LevelGenerator.h"

#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/pawns/Pawn.h"
#include "meta/tutorial/FTUEHelp.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"
#include "tuning/Dosage.h"

namespace kavrel {

void LevelGenerator::Describe(Type<LevelGenerator>& type) {
    type.Field("m_helpPrefab", &LevelGenerator::m_helpPrefab);
}

void LevelGenerator::Wake() {
    LevelManager& levels = *SingletonHelper::Get<LevelManager>();
    levels.OnLevelLoad.Add(this, &LevelGenerator::InternalGenerateLevel);
    levels.OnLevelUnload.Add(this, &LevelGenerator::DestroyLevel);
}

void LevelGenerator::InternalGenerateLevel(Ref<GameLevel> level) {
    GenerateLevel(dynamic_cast<Level&>(*level), false);
}

void LevelGenerator::GenerateLevel(const Level& level, bool isPreview) {
    if (isPreview) return;
    LevelPrefab = Instantiate(level.LevelPrefab.Load());
    CameraRig().SetSplineToFollow(LevelPrefab->GetComponentInChildren<Spline>());
    // The limit is exclusive: a value of 3 gives help at indices 0, 1 and 2.
    if (Dosage::FTUEShowHelpOnNpc &&
        LevelIndex() < static_cast<float>(Dosage::FTUEShowHelpOnNpcUntilLevel.GetValue())) {
        Instantiate(m_helpPrefab, {.parent = LevelPrefab});
    }
}

void LevelGenerator::DestroyLevel() {
    Destroy(LevelPrefab);
    // Pawns with a parent are left to go with the level; only loose ones are handed back to a
    // pool.
    for (const Ref<Pawn> pawn : World::FindAll<Pawn>()) {
        if (!pawn->Owner().Parent()) MasterPool::ReturnObject(pawn->OriginalPrefab, pawn);
    }
}

void LevelListIndexReplacer::Wake() {
    const auto& lists = SingletonHelper::Get<LevelSettings>()->LevelListArray;
    // An index out of range takes the nearest list: with 3 lists, 7 becomes 2.
    const int index = Clamp<int>(Dosage::LevelListIndex, 0, static_cast<int>(lists.size()) - 1);
    Owner().GetComponent<LevelManager>()->SetLevelList(lists.at(index));
}

}  // namespace kavrel
