/*
 * Checks the tutorial hints, which stop the game by setting the time scale to 0 and show a tip
 * until they are answered. NextTip turns that stop into a text that a test can compare, while Play
 * brings a given level from a fresh start into the fight. The lobby hints are reached without
 * Play, as they come before the launch.
 */
#include "framework/screens/TitleScreen.h"
#include "meta/tutorial/GuidFightScreen.h"
#include "monetization/exchange/ExchangeManager.h"
#include "platform/ui/Text.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

class GuideTest : public SdkTest {
protected:
    // Keeps the daily offer of it out of the way.
    GuideTest() { ExchangeManager::SetHadNoAds(true); }

    /// The tip of the hint that stops the game within that time, or nothing.
    std::string NextTip(float seconds) {
        // Ends early once the scale is 0. If it is 0 already, no frame runs and the tip on show is
        // returned at once.
        for (float waited = 0; waited < seconds && Time::Scale() > 0; waited += kFrame) RunFrames();
        return Time::Scale() > 0
                   ? ""
                   : The<GuidFightScreen>().Owner().FindChild("Shade/Tip")->GetComponent<Text>()->GetText();
    }
    void Play(int level) {
        Restart();
        Launch(level);
        The<TitleScreen>().ChangeState();
    }
};

TEST_F(GuideTest, EachFightHintStopsItsLevelOnceWithItsTargetInView) {
    for (const auto& [level, tip] :
         {std::pair{1, "快击倒红色敌人！"}, {2, "射击油桶炸飞敌人"}, {10, "射击让梯子掉落"}}) {
        Play(level);
        EXPECT_EQ(NextTip(15), tip);
        EXPECT_TRUE(CanTap("Continue")) << "the hole is off the screen in level " << level;
        PressBack();
        Tap("Cancel");
        // The exit dialog has been opened and cancelled over the hint. Cancelling must bring back
        // the hint's stop, not a running clock.
        EXPECT_EQ(Time::Scale(), 0);
        // This tap has to set time going again. Otherwise NextTip would return the old tip at once
        // instead of the empty string.
        Tap(Vector2(20, 20));
        EXPECT_EQ(NextTip(3), "");
    }
}

TEST_F(GuideTest, AHintWhoseTargetHasGoneIsDropped) {
    Launch();
    SceneObject& target = SceneObject::Create("Target");
    The<GuidFightScreen>().PlayGuid(Ref(target), "tip", 0.5f, {});
    // Goes before the hint's half second is over, so the hint must notice the loss and leave the
    // game running.
    Destroy(target);
    EXPECT_EQ(NextTip(1), "");
}

TEST_F(GuideTest, ALobbyHintBlocksTheLaunchAndGivesItsUpgradeOnceForNothing) {
    for (const auto& [level, upgrade] : {std::pair{8, &SaveDataMainV1::CitizenNumberUpgradeLevel},
                                         {12, &SaveDataMainV1::PassiveIncomeUpgradeLevel}}) {
        Restart();
        SetSavedLevel(level);
        world->Launch("MainScene");
        RunSeconds(0.6f);
        Tap(kFreeSpace);
        EXPECT_NE(NextTip(1), "");
        Tap(kFreeSpace);
        EXPECT_EQ(GameState(), NEGameState::LOBBY);
        Tap("Continue");
        EXPECT_EQ(MainSaveData().*upgrade, 1);

        // The same level once more, from a new start: the hint has been used up and must not stop
        // the game again.
        Restart();
        Launch(level);
        EXPECT_EQ(NextTip(1), "");
    }
}

}  // namespace
}  // namespace kavrel
