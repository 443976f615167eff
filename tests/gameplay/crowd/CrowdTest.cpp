/*
 * Plays short levels in the test yard to check how a run is won, how difficulty and tuning change
 * the horde, how houses spawn, and when the camera rig stops or slows time. Pawns and props are
 * placed by hand, Play starts the level, and the crowd's events or the world's state are read
 * after some seconds. Tuned values and the current level are set before whatever is to read them
 * starts.
 */
#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/Difficulty.h"
#include "gameplay/spawning/SpawnZone.h"
#include "platform/scene/Time.h"
#include "platform/spline/Spline.h"
#include "tests/support/YardTest.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel {
namespace {

using testing::ElementsAre;

class CrowdTest : public YardTest {
protected:
    // Starts a level whose finish is far off, so that it does not end by itself, with 10 in zombie
    // money. The first listener notes the money at the moment of its event, which shows whether
    // the reward had been added by then.
    void PlayWithFinish() {
        Place("Finish", {100, 0, 0});
        Play();
        Levels().AddZombieMoney(10);
        Crowd().OnPawnEscapedAllEvent.Add(
            [this] { heard.push_back(fmt::format("all, {}", Levels().GetZombieMoney())); });
        CrowdManager::OnGameEnd.Add(&Crowd(), [this] { heard.emplace_back(EnumName(GameState())); });
    }
    static LevelManager& Levels() { return *SingletonHelper::Get<LevelManager>(); }
    static SplineFollower& Follower() { return *CameraRig().Owner().GetComponent<SplineFollower>(); }
    template <class T>
    static void Tune(const std::string& name, T value) {
        // Replaces the whole list of values with a single entry at 0.
        Lanthorn::Internal::Dosage::DosedValueCollection::GetValue(name).SetArray({{0, value}});
    }

    std::vector<std::string> heard;
};

TEST(Difficulty, WeighsRecentRunsAndIsNeutralWithNothingToGoOn) {
    using History = std::vector<uint8_t>;
    EXPECT_NEAR(DifficultyAfter(History{1, 1, 0}, 4, 0.2f), 0.0667f, 1e-4f);
    // Six defeats in a row reach the lower end, -1. The calls below give exactly 0, for a last
    // argument of 0 in spite of two wins, and for a history with no runs in it.
    EXPECT_FLOAT_EQ(DifficultyAfter(History(6, 0), 4, 0.2f), -1);
    EXPECT_EQ(DifficultyAfter(History{1, 1}, 4, 0), 0);
    EXPECT_EQ(DifficultyAfter({}, 0, 0.2f), 0);
}

TEST_F(CrowdTest, TheLastBoardingWinsAtOnce) {
    PlayWithFinish();
    const Ref<Pawn> a = Stand(Team::SURVIVOR, {0, 0, 0}), b = Stand(Team::SURVIVOR, {2, 0, 0});
    Crowd().OnPawnEscaped(*a);
    EXPECT_EQ(GameState(), NEGameState::INGAME);
    Crowd().OnPawnEscaped(*b);
    // The event comes before the game ends, and the money is still 10 then. The reward of 2 for
    // each of the two aboard follows, making 14.
    EXPECT_THAT(heard, ElementsAre("all, 10", "VICTORY"));
    EXPECT_FLOAT_EQ(Levels().GetZombieMoney(), 14);
}

TEST_F(CrowdTest, TheCountdownRestartsAtTheHelipadAndWinsQuietly) {
    PlayWithFinish();
    const Ref<Pawn> aboard = Stand(Team::SURVIVOR, {0, 0, 0}), straggler = Stand(Team::SURVIVOR, {2, 0, 0});
    Crowd().OnPawnEscaped(*aboard);
    RunSeconds(2);
    // Arriving at the helipad starts the wait afresh: the level still runs 4.4 seconds after the
    // first boarding and ends between 2.4 and 2.6 seconds after this call.
    straggler->OnHelipadReached();
    RunSeconds(2.4f);
    EXPECT_EQ(GameState(), NEGameState::INGAME);
    RunSeconds(0.2f);
    EXPECT_EQ(GameState(), NEGameState::VICTORY);
    // Neither listener is called when the countdown decides the win. One survivor was aboard, so
    // the money grows by 2 to 12.
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FLOAT_EQ(Levels().GetZombieMoney(), 12);
}

TEST_F(CrowdTest, AutoBalanceSlowsTheHordeAfterDefeats) {
    Tune("EnableAutoBalance", true);
    Levels().SetRealLevelIndex(5);
    for (int i = 0; i < 12; ++i) Crowd().AddGameStatus(false);
    // The history keeps the last 10 runs, so two of the twelve have dropped out.
    EXPECT_EQ(MainSaveData().GameStatusHistory.size(), 10u);
    Play();
    Build({Item("Fence", {9, 0, 0})});
    const Ref<Pawn> zombie = Pawn::Spawn(Team::ZOMBIE, {0, 0, 0}, Waypoint("Far"));
    RunSeconds(2);
    // Two seconds at speed 4, slowed to 0.8 of it, make 6.4. At full speed it would be 8, far
    // outside the tolerance.
    EXPECT_NEAR(zombie->Owner().Position().z, 2 * 4 * 0.8f, 0.3f);
}

TEST_F(CrowdTest, AHouseSpawnsInWavesAndAMiniBossStandsForFive) {
    Tune("ZombieCountMultiplier", 1.5f);
    Tune("EnableMiniBosses", true);
    const auto house = Place("ZombieHouse", {0, 0, -9}, R"("count": 5, "pause": 1, "waypoint": "Far")")
                           ->GetComponent<SpawnZone>();
    Play();
    house->StartSpawn();
    std::vector<int> counts;
    for (const float seconds : {0.9f, 0.4f, 1.1f, 2.0f}) {
        RunSeconds(seconds);
        counts.push_back(Zombies());
    }
    // 5 * 1.5 = 7.5 is cut to 7 zombies, in waves of 3, 3 and 1. The counts are taken 0.9, 1.3,
    // 2.4 and 4.4 seconds after the start, and the first wave waits out the pause of 1 second too.
    EXPECT_THAT(counts, ElementsAre(0, 3, 6, 7));

    Tune("MiniBossSpawnChance", 1.0f);
    house->StartSpawn();
    RunSeconds(4);
    // Even with a certain chance there is one mini boss: it takes the place of five of the seven,
    // and the two left over are too few for another.
    EXPECT_EQ(std::ranges::count(Crowd().GetPawnsInTeam(Team::ZOMBIE), 1,
                                 [](Ref<Pawn> pawn) { return pawn->SizeIndex; }),
              1);
}

TEST_F(CrowdTest, ABossHouseWithMoreBossesThanZombiesSpawnsOnlyBosses) {
    WriteAsset("levels/Boss.json", R"({"base": "levels/Yard", "m_levelTag": "boss"})");
    Levels().CurrentLevel = Assets::Load<GameLevel>("levels/Boss");
    const auto house = Place("ZombieHouse", {0, 0, -9}, R"("count": 2, "bosses": 9, "waypoint": "Far")")
                           ->GetComponent<SpawnZone>();
    Play();
    house->StartSpawn();
    RunSeconds(2);
    // The count of the house limits the bosses, so 2 come and not 9. Their Life of 12 shows that
    // both are bosses.
    ASSERT_EQ(Zombies(), 2);
    for (const Ref<Pawn> boss : Crowd().GetPawnsInTeam(Team::ZOMBIE)) EXPECT_EQ(boss->Life, 12);
}

TEST_F(CrowdTest, TheRigWaitsForABlockerUntilItIsDestroyed) {
    Play();
    const Ref<SceneObject> barrel = Place("Barrel", {0, 0, 4});
    CameraRig().SetBlockerWithLookAt(barrel->GetComponent<Interactible>());
    RunSeconds(2);
    EXPECT_EQ(Follower().followSpeed, 0);
    // Nothing tells the rig that the way is free. It has to notice by itself that its blocker is
    // gone.
    Destroy(barrel);
    RunSeconds(1);
    EXPECT_EQ(Follower().followSpeed, 3);
}

TEST_F(CrowdTest, TheRoutesEndHoldsTimeSlowUnlessTheFadeHasBegun) {
    PlayWithFinish();
    // The end is announced before the follower gets there, so the fade is already under way on
    // arrival and no slow motion may start.
    CameraRig().OnEndReached();
    Follower().SetPercent(0.99999f);
    RunSeconds(2);
    EXPECT_TRUE(CameraRig().HasArrivedToEndPoint && CameraRig().IsEndGameCameraActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SingletonHelper::Get<SlowmoManager>()->HasConstantSlowMo());
}

}  // namespace
}  // namespace kavrel
