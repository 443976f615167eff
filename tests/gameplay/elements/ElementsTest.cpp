/*
 * Places traps, blockers, spawners and parachutes in a small yard, sets them off and checks what
 * becomes of the pawns around them. A test usually starts the level with Play, puts objects and
 * pawns at chosen spots, calls Shoot or StartSpawn, and lets simulated time pass before it looks.
 * Results are read from ragdoll state, positions, team counts and pool sizes. A Ref turns false
 * once its object is destroyed, which is how the tests see that a barrel or a parachute has gone.
 */
#include <fmt/format.h>

#include "framework/pools/MasterPool.h"
#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/ExplosiveBarrel.h"
#include "gameplay/pawns/WayPoint.h"
#include "gameplay/spawning/Parachute.h"
#include "gameplay/spawning/SpawnZone.h"
#include "gameplay/spawning/Spawners.h"
#include "meta/settings/GameSettings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "tests/support/YardTest.h"

namespace kavrel {
namespace {

using ElementsTest = YardTest;

// The distances tell the two blasts apart. The zombie at x -3 is 3 units from the first barrel.
// The one at 7.5 is 7.5 from the first but only 3.5 from the second, so its fall shows that the
// second barrel went off. The survivor stands 3.5 from the first and must live.
TEST_F(ElementsTest, ABarrelKillsZombiesSparesSurvivorsAndLightsTheNext) {
    Play();
    const Ref<SceneObject> first = Place("Barrel", {0, 0, 4}), second = Place("Barrel", {4, 0, 4});
    const Ref<Pawn> near = Stand(Team::ZOMBIE, {-3, 0, 4}), beyond = Stand(Team::ZOMBIE, {7.5f, 0, 4});
    const Ref<Pawn> survivor = Pawn::Spawn(Team::SURVIVOR, {0, 0, 0.5f}, Waypoint("Near"));
    Shoot(first);
    EXPECT_TRUE(near->InRagdoll());
    // The chained blast comes late: 0.4 seconds after the shot the far zombie must still stand,
    // and 0.2 seconds later it must be down. Merging the two waits would lose the check on the
    // delay.
    RunSeconds(0.4f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(beyond->InRagdoll());
    EXPECT_NEAR(survivor->Owner().Position().z, 0.5f, 0.2f) << "knocked over";
    RunSeconds(0.2f);
    EXPECT_FALSE(second);
    EXPECT_TRUE(beyond->InRagdoll());
    EXPECT_FALSE(survivor->InRagdoll());
}

TEST_F(ElementsTest, OnlyABlastAmongMoreThanTenSlowsTime) {
    Play();
    // Ten and eleven lie on either side of the limit. Ten goes first, so no slow motion left over
    // from the other round can be running when normal speed is expected.
    for (const int count : {10, 11}) {
        const Ref<SceneObject> barrel = Place("Barrel", {0, 0, 4});
        for (int i = 0; i < count; ++i) Pawn::Spawn(Team::ZOMBIE, {0.5f * i - 2.5f, 0, 6}, Waypoint("Far"));
        Shoot(barrel);
        RunSeconds(0.2f);
        EXPECT_EQ(Time::Scale() < 1, count > 10);
    }
}

TEST_F(ElementsTest, EveryTrapKillsWhatIsInItsWayOnlyWhenShot) {
    struct Case {
        const char* trap;
        const char* with;
        Vector3 victim;
    };
    // Each victim is an offset from the site, not a place in the world: the crane's stands at (-6
    // + 12, 0, 4) = (6, 0, 4). The second column is raw JSON passed on to Place as the trap's
    // settings.
    const Case cases[] = {{"HangingLoad", R"("load": "Ball")", {2.5f, 0, 0}},
                          {"HangingLoad", R"("load": "Brick")", {3, 0, 0}},
                          {"HangingLoad", R"("load": "LargeBrick")", {4, 0, 0}},
                          {"HangingLoad", R"("load": "FallingBarrel")", {2.5f, 0, 0}},
                          {"Billboard", "", {7, 0, 0}},
                          {"Crane", "", {12, 0, 0}},
                          {"LogTrap", "", {0, 0, 4}}};
    Play();
    const Vector3 site(-6, 0, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.trap, c.with));
        const Ref<SceneObject> trap = Place(c.trap, site, c.with);
        Stand(Team::ZOMBIE, site + c.victim);
        // Two seconds beside the untouched trap show that it does no harm by itself. Without this
        // wait a trap that went off on its own would pass as well.
        RunSeconds(2);
        EXPECT_EQ(Zombies(), 1);
        EXPECT_TRUE(trap->GetComponent<Interactible>()->IsBlockerActive());
        Shoot(trap);
        EXPECT_FALSE(trap->GetComponent<Interactible>()->IsBlockerActive());
        RunSeconds(4.5f);
        // An ASSERT rather than an EXPECT, because a zombie left alive would be counted by
        // Zombies() in the next case and make that one fail too.
        ASSERT_EQ(Zombies(), 0);
        Destroy(trap);
    }
    RunSeconds(1);
    EXPECT_FALSE(SceneObject::Find("Block")) << "the crane's block goes with the crane";
    // The pool lists only objects that are not in use, so an effect that was never handed back
    // would lower this number.
    EXPECT_EQ(
        MasterPool::GetAllObjectsInPool(Assets::Load<ParticleSystem>("templates/effects/HeavyImpact")).size(),
        3u);
}

TEST_F(ElementsTest, AGreatBrickCrushesTheSurvivorItLandsOnAndOnlyKnocksOverTheOneBeside) {
    Play();
    // Over the abyss, on a footbridge as thin as the level's.
    const Vector3 site(20, 0, 0);
    Place("Walkway", site, R"("width": 6, "length": 8)");
    const Ref<SceneObject> load = Place("HangingLoad", site, R"("load": "LargeBrick")");
    const Ref<Pawn> under = Stand(Team::SURVIVOR, site),
                    beside = Stand(Team::SURVIVOR, site + Vector3(-2, 0, 0));
    RunSeconds(1);
    Shoot(load);
    // The depth is followed frame by frame and only until the ragdoll starts, since a body may lie
    // lower than a standing pawn. It starts at 0, so a survivor who never sinks passes, while one
    // pushed 0.1 or more below the floor before dying fails.
    float lowest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        if (!under->InRagdoll()) lowest = std::min(lowest, under->Owner().Position().y);
    }
    EXPECT_TRUE(under->InRagdoll());
    EXPECT_GT(lowest, -0.1f) << "pressed into the floor";
    EXPECT_FALSE(beside->InRagdoll());
    EXPECT_NEAR(beside->Owner().Position().y, 0, 0.05f);
}

// Three attempts are made, two by Explode and one through the remote target, and one explosion is
// counted. The event is a static of ExplosiveBarrel, so the count is exact only because a single
// barrel stands here.
TEST_F(ElementsTest, ABarrelExplodesOnceAndThenCountsAsUsed) {
    Build({Item("Barrel", {0, 0, 4}), Item("RemoteTarget", {8, 0, 4}, R"("trap": "Barrel")")});
    const auto barrel = Get<ExplosiveBarrel>("Barrel");
    const auto remote = Get<Interactible>("RemoteTarget");
    int explosions = 0;
    ExplosiveBarrel::ExplosiveEvent.Add(remote.Get(), [&] { ++explosions; });
    EXPECT_TRUE(remote->IsBlockerActive());
    barrel->Explode();
    barrel->Explode();
    RunFrames();
    EXPECT_FALSE(remote->IsBlockerActive());
    remote->Use(kForward);
    EXPECT_EQ(explosions, 1);
}

TEST_F(ElementsTest, BlockersHoldTheCrowdUntilTheyAreShot) {
    Play();
    for (const char* name : {"Bridge", "Barricade"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> blocker = Place(name, {0, 0.01f, 0}, R"("waypoint": "Far")");
        const Ref<Pawn> runner = Pawn::Spawn(Team::SURVIVOR, {0, 0, -8}, Waypoint("Near"));
        RunSeconds(3);
        // An unhindered survivor runs at about 3 units a second and would be near z 1 after 3
        // seconds. Being near -3 therefore means it was held. From there to z 10 takes a little
        // over 4 of the 7 seconds that follow.
        EXPECT_NEAR(runner->Owner().Position().z, -3, 1.2f);
        Shoot(blocker);
        RunSeconds(7);
        EXPECT_GT(runner->Owner().Position().z, 10);
        Destroy(blocker);
    }
}

TEST_F(ElementsTest, ALadderThatIsShotDownLeadsOntoTheRoofAbove) {
    Play();
    Place("Roof", {0, 4, 10.2f}, R"("width": 10, "length": 20)");
    const Ref<SceneObject> ladder = Place("Ladder", kZero, R"("waypoint": "Far")");
    // Far is moved up to the roof's height, so the runners can come within 2.5 units of it only by
    // climbing. Until the shot the first one must stay on the ground.
    Waypoint("Far")->Owner().SetPosition({0, 4, 8});
    std::vector<Ref<Pawn>> runners;
    for (int i = 0; i < 5; ++i)
        runners.push_back(Pawn::Spawn(Team::SURVIVOR, {0.6f * i - 1.2f, 0, -8}, Waypoint("Near")));
    RunSeconds(3);
    EXPECT_EQ(Crowd().LadderInLevel, 1);
    EXPECT_LT(runners[0]->Owner().Position().y, 0.1f);
    Shoot(ladder);
    RunSeconds(9);
    for (const Ref<Pawn> runner : runners)
        EXPECT_LT(Distance(runner->Owner().Position(), Vector3(0, 4, 8)), 2.5f);
}

TEST_F(ElementsTest, ABrokenBridgeDropsItsZombiesAndACrateIsKnockedAway) {
    Play();
    const Ref<SceneObject> bridge = Place("BreakableBridge", {20, 0, 0});
    const Ref<SceneObject> crate = Place("Crate", {0, 0, 8})->FindChild("Box");
    Stand(Team::ZOMBIE, {20, 0, 0});
    // The bridge has to carry its zombie for two seconds first; otherwise one that fell straight
    // through would look the same as one dropped by the shot.
    RunSeconds(2);
    EXPECT_EQ(Zombies(), 1);
    Shoot(bridge);
    Shoot(crate);
    RunSeconds(2);
    EXPECT_EQ(Zombies(), 0);
    EXPECT_LT(crate->Position().z, 7.5f);
}

TEST_F(ElementsTest, AWallsWavesWidenAndComeOverTheEdge) {
    Play();
    const Ref<SceneObject> wall =
        Place("SpawnWall", {0, 0, -20}, R"("count": 20, "width": 4.9, "waypoint": "Near")");
    wall->GetComponent<SpawnWall>()->StartSpawn();
    // The list starts with the count right after StartSpawn, so the first wave must come out at
    // once. It also keeps back() valid in the loop.
    std::vector<int> totals{Zombies()};
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        if (Zombies() != totals.back()) totals.push_back(Zombies());
    }
    // These are running totals, noted when they change. The waves are 3, 3, 5, 7 and then 2, the
    // last being cut short so that the sum is exactly the 20 asked for.
    EXPECT_THAT(totals, testing::ElementsAre(3, 6, 11, 18, 20));
    RunSeconds(4);
    EXPECT_EQ(Zombies(), 20);
    for (const Ref<Pawn> zombie : Crowd().GetPawnsInTeam(Team::ZOMBIE)) {
        EXPECT_NEAR(zombie->Owner().Position().y, 0, 0.3f);
        EXPECT_GT(zombie->Owner().Position().z, -20);
    }
}

TEST_F(ElementsTest, AShelterSpawnsWholeWavesOfEachTeamInTurn) {
    Play();
    const Ref<SceneObject> shelter =
        Place("Shelter", {0, 0, -9}, R"("survivors": 2, "zombies": 5, "waypoint": "Near")");
    shelter->GetComponent<MultiSpawnZone>()->StartSpawn();
    RunSeconds(2.5f);
    // Unlike the wall, a shelter finishes the wave it has begun: 2 survivors asked for give 3, and
    // 5 zombies give 6. No zombie may appear until the survivors are out.
    EXPECT_EQ(Crowd().GetPawnCountInTeam(Team::SURVIVOR), 3);
    EXPECT_EQ(Zombies(), 0);
    RunSeconds(1.6f);
    EXPECT_EQ(Zombies(), 6);
    EXPECT_GT(shelter->FindChild("House/LeftDoor")->Position().y, 1);
}

TEST_F(ElementsTest, PlacedZombiesAreReplacedWithTheSkinAndWokenBySurvivors) {
    // The null in the trigger's list stands for an empty slot, which must not keep the other two
    // from waking.
    Build({Item("Sleeper", {7, 0, -12}, R"("waypoint": "Far")"),
           Item("Climber", {6, 0, -20}, R"("waypoint": "Far")"), Item("StuckSurvivor", {-8, 0, 18}),
           Item("WakeTrigger", {0, 0, 4}, R"("zombies": ["Sleeper", "Climber", null])")});
    const auto sleeper = Get<IndividualSpawner>("Sleeper"), climber = Get<IndividualSpawner>("Climber");
    const Ref<Pawn> old = sleeper->InstancedPawn;
    SkinInventory& skins = MainSaveData().EquippedSkin;
    // Equipping the skin already worn is enough to have the placed pawns replaced. The old Ref
    // dies while the count stays at 2, so InstancedPawn has to be read afresh from here on.
    skins.EquipSkin(SkinCategory::PAWN_SKIN, skins.GetCurrentSkin(SkinCategory::PAWN_SKIN));
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(Zombies(), 2);
    EXPECT_EQ(Crowd().GetPawnCountInTeam(Team::STUCK_SURVIVOR), 1);

    Play();
    RunSeconds(1);
    EXPECT_NEAR(sleeper->InstancedPawn->Owner().Position().z, -12, 0.01f);
    Pawn::Spawn(Team::SURVIVOR, {0, 0, 2}, Waypoint("Far"));
    RunSeconds(6.5f);
    EXPECT_GT(sleeper->InstancedPawn->Owner().Position().z, -8);
    EXPECT_GT(climber->InstancedPawn->Owner().Position().z, -18);
    EXPECT_NEAR(climber->InstancedPawn->Owner().Position().y, 0, 0.3f);
}

TEST_F(ElementsTest, AParachutistLandsInTheLobbyButVanishesAtALaunch) {
    const auto drop = [] {
        const Ref<Parachute> copy = Instantiate(SingletonHelper::Get<GameSettings>()->ParachutePrefab,
                                                {.position = SpawnZone::DefaultSpawn->Owner().Position()});
        copy->TargetSpawnZone = SpawnZone::DefaultSpawn;
        return copy;
    };
    const Ref<Parachute> first = drop();
    RunSeconds(2.5f);
    EXPECT_NEAR(first->Owner().Position().y, 10.4f, 0.2f);
    const Ref<Parachute> second = drop();
    // The first has now been up for 6.2 seconds and has landed. The second has flown for 3.7, and
    // LastParachute must still name it although the older one ended later.
    RunSeconds(3.7f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Parachute::LastParachute, second);
    second->TargetSpawnZone = {};  // As when the level is replaced in mid-flight.
    RunSeconds(1.5f);
    EXPECT_FALSE(second);
    const Ref<Parachute> third = drop();
    RunSeconds(1);
    Play();
    EXPECT_FALSE(third);
}

}  // namespace
}  // namespace kavrel
