/*
 * Starts tweens and sequences on one scene object, lets time pass with RunSeconds or RunFrames,
 * then checks the object's transform, the count of completions or the handle. The fixture supplies
 * the object and a shared counting delegate.
 */
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

class Tweens : public WorldTest {
protected:
    float X() const { return object->Position().x; }
    Tween MoveTo(float x, float seconds) { return Tween::Position(object, Axis::X, x, seconds); }

    Ref<SceneObject> object = SceneObject::Create("Mover");
    int completions = 0;
    Delegate<> count = [this] { ++completions; };
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEasesOutEvenWhileInactive) {
    MoveTo(20, 1).SetDelay(0.5f).OnComplete(count);
    RunSeconds(0.25f);
    object->SetPosition({10, 0, 0});
    object->SetActive(false);
    RunSeconds(0.75f);
    // Half of the 1 s move is done: 10 + 10 * (1 - 0.5 * 0.5) = 17.5. A start read before the
    // delay would be 0 and give 15.
    EXPECT_NEAR(X(), 17.5f, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AKilledTweenNeverCompletes) {
    // Declared before the chain because the update handler captures it by reference.
    Tween tween;
    tween = MoveTo(1, 0).OnUpdate([&] { tween.Kill(); }).OnComplete(count);
    RunFrames();
    MoveTo(5, 1).OnComplete(count);
    Destroy(object);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.Restart().IsAlive());
}

TEST_F(Tweens, OnlyRealTimeAndZeroLengthTweensMoveWhileTimeStands) {
    Time::SetScale(0);
    MoveTo(1, 1).From(-3.0f);
    EXPECT_EQ(X(), -3);
    Tween::Scale(object, 2, 0).OnComplete(count);
    Tween::LocalRotation(object, Vector3(0, 350, 0), 1).SetEase(Ease::Linear).SetRealTime();
    RunSeconds(0.5f);
    EXPECT_EQ(X(), -3);
    EXPECT_EQ(completions, 1);
    // The turn to 350 takes the short way, -10 degrees, so half way is -5, read as 355.
    EXPECT_NEAR(EulerAngles(object->Rotation()).y, 355, 0.01f);
}

TEST_F(Tweens, AKeptTweenReplaysTowardsANewEnd) {
    const Tween tween = MoveTo(1, 0.5f).SetEase(Ease::Linear).Keep().Pause().OnComplete(count);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    tween.Restart();
    RunSeconds(1);
    tween.Retarget(3.0f).Restart();
    RunSeconds(0.25f);
    // The replay starts at 1, where the first run ended, so half way to 3 is 2.
    EXPECT_NEAR(X(), 2, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, ASequenceLoopsThroughItsStepsAndAPunchComesBack) {
    Tween::Sequence(object)
        .Append(MoveTo(4, 0.5f))
        .AppendCallback(count)
        .AppendInterval(0.5f)
        .Append(MoveTo(0, 0.5f))
        .SetLoops(3);
    Tween::PunchScale(object, kOne, 2.25f, 1, 1);
    // One loop lasts 1.5 s, so this lands in the interval after the first move.
    RunSeconds(0.75f);
    EXPECT_EQ(X(), 4);
    EXPECT_NEAR(object->LocalScale().x, 2, 1e-3f);
    RunSeconds(5);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->LocalScale(), kOne);
}

}  // namespace
}  // namespace kavrel
