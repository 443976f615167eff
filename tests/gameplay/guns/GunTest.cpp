/*
 * Plays the real game through a Driver and checks aiming, shooting, the kinds of bullet and what
 * the screen shows for a kill. Launch has to come first in a GunTest, as it creates the driver,
 * picks the bullet and sets up the bare roof with its camera. AddZombie then places targets, and
 * HoldOn, LetGo and FireOnce act as the finger on the screen while game time passes. Outcomes are
 * read from the pawns, the level's money and the objects found in the world. The end screen test
 * builds a driver of its own, because it needs another level and screen size.
 */
#include <fstream>

#include "framework/effects/SlowmoManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/pools/MasterPool.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/effects/PawnEffects.h"
#include "gameplay/guns/Gun.h"
#include "gameplay/guns/GunLogic.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/hud/CrossHair.h"
#include "gameplay/hud/HealthBarUI.h"
#include "gameplay/hud/IndicatorArrow.h"
#include "gameplay/hud/PlusOneFX.h"
#include "gameplay/hud/UIEscapedSurvivor.h"
#include "gameplay/pawns/HalfCorpse.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/PawnFXManager.h"
#include "platform/assets/Scenes.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

/// The real game on its first level, with the camera taken to a bare roof far from it.
class GunTest : public testing::Test {
protected:
    // The helpers take offsets from this point. The roof's box is 2 high with its centre at -1, so
    // its top is at y 0, and it reaches 10 units to either side and 20 forward and back.
    static constexpr Vector3 kMiddle{300, 0, 0};

    /// `switchedOn` names a tuned switch to set before the start.
    void Launch(BulletType type, std::string_view switchedOn = {}, std::string quality = "high") {
        // The order matters: the options only name the file of switches, so it must be complete
        // before the driver starts. The stream is a temporary and closes at the end of its
        // statement. Doubled braces are fmt's way to write single ones, so "EnableDoubleGun"
        // becomes {"EnableDoubleGun": true}.
        DriverOptions options{.quality = std::move(quality)};
        if (!switchedOn.empty()) {
            options.remoteFile = m_folder.Path() / "remote.json";
            std::ofstream(options.remoteFile) << fmt::format(R"({{"{}": true}})", switchedOn);
        }
        driver.emplace(options);
        driver->Run("lobby");
        // Chosen in the lobby, before play begins. A test that changes the type during play calls
        // RefreshGunLogic itself.
        Controller().BulletType = type;
        driver->Run("autoplay idle 0.1");
        Scenes::Add(Json::Parse(R"({"template": "models/city/roof_20x40.glb", "position": [300, 0, 0],
                                    "components": {"BoxCollider": {"center": [0, -1, 0], "size": [20, 2, 40]}}})"));
        // From 5 units up and tilted 24 degrees down, the middle of the view meets the roof about
        // 11.2 units ahead, near z 1.2. That keeps the area round kMiddle well inside the picture.
        Rig().SetOverrideTarget(
            Scenes::Add(Json::Parse(R"({"position": [300, 5, -10], "rotation": [24, 0, 0]})")));
    }

    static InputController& Controller() { return *SingletonHelper::Get<InputController>(); }
    static CameraController& Rig() { return *SingletonHelper::Get<CameraController>(); }
    static float LevelMoney() { return SingletonHelper::Get<LevelManager>()->GetZombieMoney(); }

    // A size of 1 gives the boss with 12 lives that the twin gun test wears down. The frame run
    // here lets the new pawn take part in the world before the test goes on.
    Ref<Pawn> AddZombie(Vector3 offset = kZero, int size = 0) {
        const Ref<Pawn> zombie = Pawn::Spawn(Team::ZOMBIE, kMiddle + offset, {}, size);
        driver->RunFrame();
        return zombie;
    }

    // Mouse aim makes the shot go where the pointer is, instead of being dragged as in the first
    // test. The point is projected once, before the wait, so it does not follow a target that
    // moves. The finger stays down afterwards, and two calls in a row make one long press.
    void HoldOn(Vector3 offset, float seconds) {
        Controller().UseMouseAim = true;
        InputFeed::Put(Rig().GetCamera()->WorldToScreen(kMiddle + offset));
        driver->Wait(seconds);
    }

    void LetGo(float seconds) {
        InputFeed::Release();
        driver->Wait(seconds);
    }

    // A press of a single frame fires one shot: the boss loses exactly one of its 12 lives to it.
    // The bullet needs time to fly, so the result may be checked only after the closing wait.
    void FireOnce(Vector3 offset) {
        driver->Wait(0.2f);
        HoldOn(offset, Driver::kFrameSeconds);
        LetGo(0.25f);
    }

    // Declared before the driver, so it is made first and destroyed after it, and errors during
    // the start and the shutdown fall within its watch.
    ErrorWatch errors;
    // Empty until Launch has run; the helpers use it without checking.
    std::optional<Driver> driver;

private:
    TemporaryFolder m_folder;
};

constexpr Vector3 kChest{0, 0.7f, 0};

TEST_F(GunTest, DraggingMovesTheAimFasterThanTheFingerAndNeverOffTheScreen) {
    Launch(BulletType::RAYCAST);
    // The aim starts in the middle and moves 1.1875 times as far as the finger: 100 across gives
    // 270 + 118.75 = 388.75. The next 300 would lead to 745 and stop at the edge, 540. The excess
    // is forgotten, so 16 back gives 540 - 19 = 521 at once. A new touch elsewhere leaves the aim
    // alone, since only movement counts.
    const std::pair<const char*, Vector2> steps[] = {
        {"touch 100 100", {270, 480}}, {"touch 200 100", {388.75f, 480}}, {"touch 500 100", {540, 480}},
        {"touch 484 116", {521, 499}}, {"release", {521, 499}},           {"touch 10 900", {521, 499}}};
    for (const auto& [command, aim] : steps) {
        driver->Run(command);
        EXPECT_EQ(Controller().ShootPos(), aim) << command;
    }
}

TEST_F(GunTest, AShotAtTheGroundGoesToTheNearestZombieWithinReach) {
    Launch(BulletType::RAYCAST);
    const Ref<Pawn> near = AddZombie({0.6f, 0, 0});
    const Ref<Pawn> farther = AddZombie({-0.9f, 0, 0});
    const Ref<Pawn> outOfReach = AddZombie({2.5f, 0, 0});
    // The shot meets the roof between two zombies, 0.6 and 0.9 units away, and must take the
    // closer one only.
    FireOnce(kZero);
    EXPECT_TRUE(near->InRagdoll());
    EXPECT_FALSE(farther->InRagdoll());
    EXPECT_EQ(LevelMoney(), 1);
    EXPECT_EQ(World::FindAll<PlusOneFX>().size(), 1);

    // This point is about 1.64 units from the zombie at 2.5 and 2.3 from the one at -0.9, so
    // neither is within reach. The longer wait also lets the first popup run out.
    FireOnce({1.2f, 0, -1});
    LetGo(0.5f);
    EXPECT_FALSE(outOfReach->InRagdoll());
    EXPECT_EQ(World::FindAll<PlusOneFX>().size(), 0);
}

TEST_F(GunTest, AtTheEndOfTheRouteAnyHitBelowTheHeadIsAHeadshot) {
    Launch(BulletType::RAYCAST);
    AddZombie();
    AddZombie({2, 0, 0});
    Rig().HasArrivedToEndPoint = true;
    // A direct hit at shin height pays 2, as a headshot does. The next shot strikes the roof 0.7
    // units from the second zombie and is passed on to it; that is no direct hit and pays 1, which
    // makes 3.
    FireOnce({0, 0.2f, 0});
    EXPECT_EQ(LevelMoney(), 2);
    EXPECT_EQ(World::FindAll<HeadShotFX>().size(), 1);
    FireOnce({1.3f, 0, 0});
    EXPECT_EQ(LevelMoney(), 3);
}

TEST_F(GunTest, KillsThatLandTogetherShareOnePopupButArePaidOneByOne) {
    Launch(BulletType::RAYCAST);
    PlusOneFXManager& popups = *SingletonHelper::Get<PlusOneFXManager>();
    const auto shown = [] { return World::FindAll<PlusOneFX>(); };
    for (const Vector3 head : {kMiddle, kMiddle + Vector3(0.05f, 0, 0), kMiddle + Vector3(0, 0.05f, 0)})
        popups.SpawnFXAtWorldPos(head, false);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0]->Kills(), 3);
    EXPECT_EQ(shown()[0]->Owner().GetComponentInChildren<Text>()->GetText(), "+3");
    EXPECT_EQ(LevelMoney(), 3);

    // Apart on the screen, or of another kind, a kill gets a popup of its own.
    popups.SpawnFXAtWorldPos(kMiddle + Vector3(4, 0, 0), false);
    popups.SpawnFXAtWorldPos(kMiddle, true);
    EXPECT_EQ(shown().size(), 2);
    EXPECT_EQ(World::FindAll<HeadShotFX>().size(), 1);

    // Joining keeps a popup up a while longer; once gone, the next one counts from one again.
    driver->Wait(0.3f);
    popups.SpawnFXAtWorldPos(kMiddle, false);
    driver->Wait(0.5f);
    // The popup at x 4, which no kill joined, has gone after 0.8 seconds. The one joined at 0.3 is
    // still up and counts 3 + 1 = 4. Half a second later it has gone too.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0]->Kills(), 4);
    driver->Wait(0.5f);
    EXPECT_TRUE(shown().empty());
    popups.SpawnFXAtWorldPos(kMiddle, false);
    EXPECT_EQ(shown()[0]->Owner().GetComponentInChildren<Text>()->GetText(), "+1");
}

TEST_F(GunTest, ABulletInFlightLandsAfterItsLogicIsReplaced) {
    Launch(BulletType::RAYCAST);
    const Ref<Pawn> zombie = AddZombie();
    driver->Wait(0.2f);
    HoldOn(kChest, Driver::kFrameSeconds);
    Controller().BulletType = BulletType::FIRE;
    // The bullet has left the gun but not arrived when the logic changes to fire. It must still
    // kill, and the missing effect shows that it kept the kind it was fired with.
    Controller().CurrentGun->RefreshGunLogic(NEGameState::INGAME);
    EXPECT_FALSE(zombie->InRagdoll());
    LetGo(0.3f);
    EXPECT_TRUE(zombie->InRagdoll());
    EXPECT_EQ(zombie->GetEffectType(), EffectType::NONE);
}

TEST_F(GunTest, TheTwinFiresButOnlyTheRealGunWearsABossDown) {
    Launch(BulletType::RAYCAST, "EnableDoubleGun");
    EXPECT_EQ(World::FindAll<Gun>().size(), 2);
    const Ref<Pawn> boss = AddZombie(kZero, 1);
    FireOnce(kChest);
    // Both guns have fired, yet 12 lives became 11 and not 10: the twin's bullets do no harm to a
    // boss.
    EXPECT_EQ(boss->Life, 11);
    const Ref<HealthBarUI> bar = World::FindAll<HealthBarUI>().at(0);
    EXPECT_FLOAT_EQ(bar->Owner().GetComponentInChildren<MeshRenderer>()->material->GetFloat("_Percent"),
                    11.f / 12);

    // The press goes on through both waits. The remaining 11 lives must last longer than 0.9
    // seconds but less than 1.5; if the twin's hits counted too, the boss would fall in about half
    // that time and fail the first check.
    HoldOn(kChest, 0.9f);
    EXPECT_FALSE(boss->InRagdoll());
    HoldOn(kChest, 0.6f);
    EXPECT_TRUE(boss->InRagdoll());
    EXPECT_FALSE(bar->Owner().IsActive());
}

TEST_F(GunTest, TheLaserCutsInTwoAndHumsOnlyWhileHeld) {
    Launch(BulletType::LASER);
    const Ref<Pawn> zombie = AddZombie();
    HoldOn(kChest, 0.3f);
    EXPECT_FALSE(zombie->Owner().IsActive());
    EXPECT_EQ(World::FindAll<HalfCorpse>().size(), 2);

    LetGo(0.1f);
    // Nothing stands at this spot, so the strength measured is the laser's own hum and not the
    // jolt of a kill.
    HoldOn({3, 0, 0}, 1);
    EXPECT_FLOAT_EQ(Vibrator::Strength(), 0.15f);
    LetGo(0.05f);
    EXPECT_EQ(Vibrator::Strength(), 0);
}

TEST_F(GunTest, FireSpreadsThroughAPackedCrowdAndBurnsItAway) {
    Launch(BulletType::FIRE);
    std::vector<Ref<Pawn>> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(AddZombie({0.45f * static_cast<float>(i), 0, 0}));
    // Any longer, and the flame would kill the first one before it could pass the fire on.
    HoldOn(kChest, 3 * Driver::kFrameSeconds);
    LetGo(1.5f);
    // The flame touched only the first zombie. The other three, each 0.45 units from the next, can
    // have died only from fire that was passed on.
    EXPECT_EQ(Crowd().KilledZombie, 4);
    LetGo(4);
    for (const Ref<Pawn> zombie : crowd) EXPECT_FALSE(zombie->Owner().IsActive());
}

TEST_F(GunTest, ABalloonLiftsItsBodyAndGoesBackToItsPool) {
    Launch(BulletType::BALLOON);
    const Ref<Pawn> zombie = AddZombie();
    FireOnce(kChest);
    LetGo(0.8f);
    const Ref<Balloon> balloon = World::FindAll<Balloon>().at(0);
    EXPECT_GT(zombie->SkeletonRoot().Position().y, 1);
    EXPECT_GT(balloon->Owner().Position().y, 1);
    LetGo(3.5f);
    EXPECT_THAT(MasterPool::GetAllObjectsInPool(PawnEffects().BalloonFX), testing::Contains(balloon));
}

// The balloon gun idles with rings at its muzzle, which would rise over the defeat screen's buttons.
TEST(EndScreen, UnderItNothingPlaysAtTheMuzzle) {
    ErrorWatch errors;
    Driver driver(DriverOptions{.game = {.width = 720, .height = 960}, .level = 4, .quality = "high"});
    driver.Run("lobby");
    driver.Run("set InputController.BulletType \"BALLOON\"");
    driver.Run("autoplay idle 3");
    const Ref<ParticleSystem> rings =
        World::FindAll<BalloonLogic>().at(0)->Owner().FindChild("Idle")->GetComponent<ParticleSystem>();
    // Proves that the rings do play before the defeat. Without it the loop below would pass just
    // as well with an effect that never starts.
    EXPECT_FALSE(rings->Particles().empty());
    driver.Run("autoplay idle");
    ASSERT_EQ(GameState(), NEGameState::GAMEOVER);
    // The check comes before the frame is run, so the very first look is at the moment of defeat,
    // and each of the 240 frames is examined. A single ring in one of them fails the test.
    for (int frame = 0; frame < 4 * 60; ++frame, driver.RunFrame()) {
        ASSERT_TRUE(rings->Particles().empty()) << frame;
    }
}

TEST_F(GunTest, ASpecialGunOutlastsADefeatButNotItsLastVictory) {
    Launch(BulletType::LASER);
    Controller().RemainingLevelForBulletType = 1;
    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    // Defeat has to come first: it leaves the one remaining level unused, and the victory then
    // spends it and brings back the ordinary gun. The other way round there would be no laser left
    // to keep.
    for (const auto& [outcome, left] :
         {std::pair{NEGameState::GAMEOVER, BulletType::LASER}, {NEGameState::VICTORY, BulletType::RAYCAST}}) {
        game.SetState(NEGameState::INGAME);
        game.SetState(outcome);
        game.SetState(NEGameState::LOBBY);
        driver->Wait(0.1f);
        EXPECT_EQ(Controller().BulletType, left);
    }
}

TEST_F(GunTest, TheScopeZoomsInWhileTheFingerIsDown) {
    Launch(BulletType::RAYCAST, "EnableSniperCrosshair");
    const Ref<Image> scope = SingletonHelper::Get<SniperCrosshair>()->Owner().GetComponent<Image>();
    AddZombie({1, 0, 3});
    HoldOn(kZero, 1);
    // The view narrows from 60 degrees to 36, six tenths of it, and a second is enough for the
    // change in either direction.
    EXPECT_NEAR(Rig().GetCamera()->fieldOfView, 36, 0.5f);
    EXPECT_TRUE(scope->IsEnabled());
    LetGo(1);
    EXPECT_NEAR(Rig().GetCamera()->fieldOfView, 60, 0.5f);
    EXPECT_FALSE(scope->IsEnabled());
}

TEST_F(GunTest, InTheFirstSlowMotionTheGunKeepsItsRealPace) {
    Launch(BulletType::RAYCAST, "FTUESlowTimeToShoot");
    SingletonHelper::Get<SlowmoManager>()->ConstantAttackSlowMo(0.1f, 0);
    HoldOn({0, 0, 15}, 0.55f);
    // Only active objects are counted, because used bullets stay in the world switched off.
    const auto bullets = std::ranges::count_if(World::Roots(), [](SceneObject* root) {
        return root->IsActive() && root->Name().starts_with("_Bullet");
    });
    EXPECT_GE(bullets, 5);
}

TEST_F(GunTest, AtLowQualityATeamSharesOneBakedMaterialForEachClip) {
    Launch(BulletType::RAYCAST, {}, "low");
    const auto bakedOf = [](Ref<Pawn> pawn) { return pawn->Owner().GetComponentInChildren<MeshRenderer>(); };
    const Ref<Pawn> first = AddZombie({-1, 0, -3});
    const Ref<Pawn> second = AddZombie({1, 0, -3});
    driver->Wait(0.7f);
    // The two share a material, so whatever differs between them has to be in each renderer's own
    // block. The different time offsets keep the pair from moving in step.
    EXPECT_EQ(bakedOf(first)->material, bakedOf(second)->material);
    EXPECT_EQ(bakedOf(first)->material->GetTexture("_AnimMap")->Name(), "default_ZombieIdle");
    EXPECT_EQ(bakedOf(first)->block.FindFloat("_LoopNum"), 99999);
    EXPECT_NE(bakedOf(first)->block.FindFloat("_TimeOffset"),
              bakedOf(second)->block.FindFloat("_TimeOffset"));
}

TEST_F(GunTest, ThePraiseFollowsTheShareThatEscaped) {
    Launch(BulletType::RAYCAST, "EnableEscapedSurvivorCounter");
    const UIEscapedSurvivor& row = *World::FindAll<UIEscapedSurvivor>().at(0);
    // The shares are 1/8, 4/8, 7/8 and 8/8. Seven of eight is still not perfect; that praise needs
    // all of them.
    for (const auto& [escaped, key] : {std::pair{1, "praise_near_miss"},
                                       {4, "praise_great"},
                                       {7, "praise_amazing"},
                                       {8, "praise_perfect"}}) {
        EXPECT_EQ(row.CongratulationKey(escaped, 8), key);
    }
}

TEST_F(GunTest, TheTutorialArrowFollowsTheLeadingZombieUntilItsTargetIsShot) {
    Launch(BulletType::RAYCAST);
    const Ref<SceneObject> holder = Scenes::Add(Json::Parse(R"({
        "template": "templates/effects/IndicatorArrow", "with": {"followZombies": true}, "position": [300, 0, 0],
        "components": {"IndicatorArrowHider": {"m_indicatorArrow": "Arrow"}}})"));
    const Ref<IndicatorArrow> arrow = holder->GetComponentInChildren<IndicatorArrow>();
    AddZombie({-3, 0, -2});
    const Ref<Pawn> leader = AddZombie({2, 0, 15});
    EXPECT_FALSE(arrow->Owner().IsActive());

    arrow->Show();
    driver->Wait(2);
    // The holder moves, not the arrow alone, and it hovers 2 units above the head of the zombie at
    // z 15 rather than the one at -2.
    EXPECT_LT(glm::distance(holder->Position(), leader->HeadPosition() + kUp * 2.0f), 0.3f);

    // Once the target has been used the arrow is done for good: the Show that follows must not
    // bring it back.
    holder->GetComponent<IndicatorArrowHider>()->Use(kZero);
    driver->Wait(0.4f);
    arrow->Show();
    EXPECT_FALSE(arrow->Owner().IsActive());
}

TEST_F(GunTest, AnObjectForTestBuildsIsRemovedFromARelease) {
    Launch(BulletType::RAYCAST);
    // The object has no other component, so nothing else could remove it in that tenth of a
    // second.
    const Ref<SceneObject> object = Scenes::Add(Json::Parse(R"({"components": {"DestroyOnRelease": {}}})"));
    driver->Wait(0.1f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace kavrel
