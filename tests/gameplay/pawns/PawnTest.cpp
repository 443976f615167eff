/*
 * Puts single pawns into the yard and follows them through walking, biting, turning, dying and
 * going back to their pools. The fixture adds helpers for wearing a skin, measuring speed and
 * counting survivors to those of YardTest. Tests that watch a pool note its size before they take
 * anything from it, then compare once the pawn or corpse should be back.
 */
#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "meta/settings/QSkinItem.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/YardTest.h"

namespace kavrel {
namespace {

class PawnTest : public YardTest {
protected:
    static Ref<QSkinItem> Wear(Ref<QSkinItem> skin) {
        skin->Use(1);
        return skin;
    }
    static Ref<QSkinItem> ReplacingSkin() {
        // The loop has no upper limit: it relies on at least one of the numbered skins being of
        // the REPLACE kind.
        for (int i = 0;; ++i) {
            const auto skin = Assets::Load<QSkinItem>(fmt::format("items/pawns/Pawn_0_{}", i));
            if (skin->SkinConverionType == SkinConversionType::REPLACE) return skin;
        }
    }
    static float SpeedOf(Ref<Pawn> pawn) { return Length(pawn->Owner().GetComponent<RigidBody>()->velocity); }
    static int Survivors() { return Crowd().GetPawnCountInTeam(Team::SURVIVOR); }
};

TEST_F(PawnTest, ItWaitsAtAClosedBranchAndGoesOnWhenItOpens) {
    Play();
    Build({Item("Fence", {9, 0, 0})});
    Waypoint("Far")->IsActive = false;
    const Ref<Pawn> pawn = Pawn::Spawn(Team::SURVIVOR, {0, 0, -8}, Waypoint("Near"));
    RunSeconds(4);
    // At 3 units a second an unhindered pawn would be at z 4 by now. It has to stand still near
    // -3, then pick up full speed once the waypoint opens.
    EXPECT_NEAR(pawn->Owner().Position().z, -3, 1.1f);
    EXPECT_LT(SpeedOf(pawn), 0.01f);
    Waypoint("Far")->IsActive = true;
    RunSeconds(2);
    EXPECT_NEAR(SpeedOf(pawn), 3, 0.11f);
}

TEST_F(PawnTest, OneThatComesAlongAParapetToTheFootOfABendGoesUpIt) {
    Play();
    Build({Item("RoofEnd", {0, 0, -0.25f}, R"("width": 16)"),
           Item("Bend", {0, 0, 0}, R"("angle": 55, "radius": 15, "rise": 3.5)"),
           R"({"name": "Up", "template": "templates/level/Waypoint", "position": [0.13, 0.49, 1.99],
               "rotation": [0, 8, 0], "with": {"next": ["Far"], "radius": 1, "width": 8}})"});
    std::vector<Ref<Pawn>> zombies;
    for (const Vector3 start :
         {Vector3(2.7f, 0, -0.75f), Vector3(4, 0, -1), Vector3(5, 0, -3), Vector3(7, 0, -2)})
        zombies.push_back(Pawn::Spawn(Team::ZOMBIE, start, Get<WayPoint>("Up")));
    // The waypoint lies at a height of 0.49, so a zombie above 1 has gone up past it and is not
    // stuck at the foot.
    RunSeconds(4);
    for (const Ref<Pawn> zombie : zombies)
        EXPECT_GT(zombie->Owner().Position().y, 1) << "held at x " << zombie->Owner().Position().x;
}

TEST_F(PawnTest, ABiteTurnsASurvivorAndTheLastOneLosesTheLevel) {
    Play();
    const Ref<Pawn> first = Stand(Team::SURVIVOR, {0, 0, 0}), last = Stand(Team::SURVIVOR, {0, 0, 10});
    Stand(Team::ZOMBIE, {0, 0, -0.4f});
    RunSeconds(2);
    EXPECT_EQ(first->GetTeam(), Team::ZOMBIE);
    // One survivor is left, so a single bite must not end the level.
    EXPECT_EQ(GameState(), NEGameState::INGAME);

    Build({Item("Fence", {9, 0, 0})});
    Pawn::Spawn(Team::ZOMBIE, {1, 0, 7}, Waypoint("Far"));
    RunSeconds(2);
    const auto& materials = Crowd().GetCurrentSkin()->PawnMaterials;
    EXPECT_EQ(GameState(), NEGameState::GAMEOVER);
    EXPECT_EQ(last->Owner().Layer(), Pawn::LAST_SURVIVOR_LAYER);
    // The last one bitten loses the level at once but still wears the survivors' material, the
    // first in the skin's list. It changes to the zombies' material only within the next 5
    // seconds.
    EXPECT_EQ(last->GetMeshRenderer()->material, materials[0]);
    RunSeconds(5);
    EXPECT_EQ(last->GetMeshRenderer()->material, materials[1]);
}

TEST_F(PawnTest, WithAReplacingSkinAZombieTakesTheBittenOnesPlace) {
    const Ref<QSkinItem> skin = Wear(ReplacingSkin());
    Play();
    // A second survivor, far away, keeps the bite below from being the last one, which would end
    // the level.
    Stand(Team::SURVIVOR, {0, 0, 10});
    const Ref<Pawn> bitten = Stand(Team::SURVIVOR, {3, 0, 0});
    const Ref<Pawn> standing = bitten->OnTurnedIntoZombie().pawn;
    EXPECT_FALSE(bitten->Owner().IsActive());
    EXPECT_EQ(standing->OriginalPrefab, skin->ZombiePrefab);
    EXPECT_EQ(standing->Owner().Position(), Vector3(3, 0, 0));
    EXPECT_EQ(standing->GetMeshRenderer()->material, skin->PawnMaterials[1]);
    // Exactly one zombie: the bitten pawn must not be counted beside the one that took its place.
    EXPECT_EQ(Crowd().GetPawnsInTeam(Team::ZOMBIE), std::vector{standing});
}

TEST_F(PawnTest, OneRescuedByASurvivorWithNowhereToGoStandsStill) {
    Play();
    Place("StuckSurvivor", {0, 0, 0.4f});
    Pawn::Spawn(Team::SURVIVOR, {0, 0, 0}, {});
    RunSeconds(5);
    ASSERT_EQ(Survivors(), 2);
    for (const Ref<Pawn> pawn : Crowd().GetPawnsInTeam(Team::SURVIVOR))
        EXPECT_LT(Length(pawn->Owner().Position()), 3);
}

TEST_F(PawnTest, TheDeadNeitherBiteNorTakeShots) {
    Play();
    Stand(Team::SURVIVOR, {0, 0, 0});
    const Ref<Pawn> zombie = Stand(Team::ZOMBIE, {0, 0, -8});
    RunSeconds(0.5f);
    // A falling death keeps its capsule.
    zombie->OnFallTrigger();
    // Within biting distance, as a bite from 0.4 units works in another test. The survivor must
    // still be there after a second, and the balloon must not take hold.
    zombie->Owner().SetPosition({0, 0, -0.3f});
    zombie->OnShot(ShotType::BALLOON, false);
    RunSeconds(1);
    EXPECT_EQ(Survivors(), 1);
    EXPECT_EQ(zombie->GetEffectType(), EffectType::NONE);
    RunSeconds(3);
    zombie->OnShot(ShotType::FIRE, false);
    EXPECT_FALSE(zombie->Owner().IsActive());
    EXPECT_EQ(Crowd().KilledZombie, 1);
}

TEST_F(PawnTest, FireSlowsItOnceHoweverOftenItIsFed) {
    Play();
    Build({Item("Fence", {9, 0, 0})});
    const Ref<Pawn> boss = Pawn::Spawn(Team::ZOMBIE, {0, 0, -10}, Waypoint("Far"), 1);
    RunSeconds(1);
    const float before = SpeedOf(boss);
    // A boss, because it lives long enough to be measured. Four doses must slow it to 0.85 of its
    // speed once; if each counted, 0.85 to the fourth power would leave about 0.52.
    for (int i = 0; i < 4; ++i) boss->ApplyFire(0.05f);
    RunSeconds(0.5f);
    EXPECT_NEAR(SpeedOf(boss) / before, 0.85f, 0.01f);
}

TEST_F(PawnTest, AHalfGoesBackToItsOwnPoolAfterAChangeOfSkin) {
    Play();
    const Ref<HalfCorpse> top = Crowd().GetCurrentSkin()->TopPrefab;
    const size_t pooled = MasterPool::GetAllObjectsInPool(top).size();
    const Ref<Pawn> zombie = Stand(Team::ZOMBIE, {0, 0, 0});
    // Three shots at one zombie must take only one upper half from the pool. The prefab is kept in
    // a local, since the current skin names another one after the change.
    for (int i = 0; i < 3; ++i) zombie->OnShot(ShotType::LASER, false);
    EXPECT_EQ(MasterPool::GetAllObjectsInPool(top).size(), pooled - 1);
    Wear(ReplacingSkin());
    RunSeconds(8.2f);
    EXPECT_EQ(MasterPool::GetAllObjectsInPool(top).size(), pooled);
}

TEST_F(PawnTest, AKillZoneTakesARagdollBackOnce) {
    Play();
    const Ref<Pawn> prefab = Crowd().GetPrefabForTeam(Team::ZOMBIE);
    const size_t pooled = MasterPool::GetAllObjectsInPool(prefab).size();
    // One is a ragdoll already and the other still alive when they reach the zone. Each must count
    // as one kill and go back once; a double return would make the pool larger than before.
    Stand(Team::ZOMBIE, {0, -45, 0})->TakeDamage(1, false, true);
    Stand(Team::ZOMBIE, {5, -45, 0});
    RunFrames(5);
    EXPECT_EQ(Crowd().KilledZombie, 2);
    EXPECT_EQ(MasterPool::GetAllObjectsInPool(prefab).size(), pooled);
}

}  // namespace
}  // namespace kavrel
