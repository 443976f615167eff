/*
 * Checks the animation components through what they leave behind: the position of a child, the
 * current state and the events raised. Most tests share one door, whose controller has a resting
 * state, a one-second opening clip and a looping walk. Tests set parameters or play a state, run a
 * fixed number of frames, and compare with values worked out from the clip. The later ones cover
 * pawns drawn by instancing, clips played without a controller, and errors in controller data.
 */
#include "platform/animation/AnimationInstancing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

// Records the animation events. An event calls a method by name on the object, and each method
// here adds its own name and a space, so the text shows both order and number.
struct Ear : Component {
    static void Describe(Type<Ear>& type) {
        for (const char* name : {"Begin", "End", "Step", "OnWakedUp"}) {
            type.Method(name, [name](Ear& ear) { ear.heard += std::string(name) + ' '; });
        }
    }
    std::string heard;
};

class AnimatorTest : public WorldTest {
protected:
    // The type and the controller must exist before the Spawn that names them. The Open track is
    // relative to the leaf's rest at z 1, so z runs from 1 to 5 over one second and is 1 + 4t at
    // time t.
    AnimatorTest() {
        types.Add<Ear>();
        WriteAsset("door.json", R"({
            "type": "AnimatorController",
            "parameters": {"Open": "trigger", "Walk": false, "Pace": 1, "Phase": 0, "Kind": 0},
            "entry": [{"to": "Walk", "when": "Kind == 2"}],
            "any": [{"to": "Open", "when": "Open"}],
            "states": {
                "Idle": {"transitions": [{"to": "Walk", "when": "Walk"}]},
                "Open": {
                    "clip": {"tracks": [{"target": "Leaf", "relative": true, "interpolation": "Linear",
                                         "position": [[0, 0], [1, [0, 0, 4]]]}],
                             "events": [{"time": 0, "call": "Begin"}, {"time": 1, "call": "End"}]},
                    "transitions": [{"to": "Idle", "exitTime": 1, "fade": 0.5}]},
                "Walk": {"clip": {"loop": true, "length": 0.5, "events": [{"time": 0.25, "call": "Step"}]},
                         "speedParameter": "Pace", "offsetParameter": "Phase"}}})");
        door = Spawn(R"({"components": {"Animator": {"controller": "@door"}, "Ear": {}},
                         "children": [{"name": "Leaf", "position": [0, 0, 1]}]})");
        animator = door->GetComponent<Animator>();
    }

    float LeafZ() const { return door->Child(0).LocalPosition().z; }
    // Empties the record as it reads it, so each call returns only what came since the last.
    std::string Heard() const { return std::exchange(door->GetComponent<Ear>()->heard, {}); }

    Ref<SceneObject> door;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOnceAndFadesBackToRest) {
    animator->SetTrigger("Open");
    // At 60 frames a second this is one frame for the trigger and 30 of the clip: 1 + 4 * 0.5 = 3.
    // Taking the transition has used up the trigger.
    RunFrames(31);
    EXPECT_NEAR(LeafZ(), 3, 0.01f);
    EXPECT_FALSE(animator->GetBool("Open"));
    // Frame 76 is 15 frames after the clip's end, so halfway through the fade of 0.5: midway
    // between 5 and 1, again 3. The tolerance is wider because a frame more or less shows here.
    RunFrames(45);
    EXPECT_NEAR(LeafZ(), 3, 0.15f);
    RunSeconds(2);
    EXPECT_EQ(LeafZ(), 1);
    EXPECT_EQ(animator->CurrentState().name, NameId("Idle"));
    EXPECT_EQ(Heard(), "Begin End ");
}

TEST_F(AnimatorTest, ALoopRaisesItsEventInEveryPassAtThePaceAndPhaseSet) {
    // Only the entry rule reads Kind, so it has to be set before the first frame picks a state.
    animator->SetInt("Kind", 2);
    // The event lies halfway through the pass, and 0.6 starts just behind it. The first Step is
    // 0.9 of a pass away, at 0.45 s, the second at 0.95 s, and a third would come at 1.45 s.
    animator->SetFloat("Phase", 0.6f);
    RunSeconds(1.1f);
    EXPECT_EQ(Heard(), "Step Step ");
    // At this pace one frame covers 100 / 60 s, more than three passes of 0.5 s. Three Steps from
    // two frames show that one frame can raise the same event several times.
    animator->SetFloat("Pace", 100);
    RunFrames(2);
    EXPECT_EQ(Heard(), "Step Step Step ");
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivatingResetsIt) {
    animator->Play("Open", 0.5f);
    RunFrames();
    animator->SetEnabled(false);
    RunSeconds(3);
    animator->SetEnabled(true);
    // Three seconds disabled have added nothing: the clip is where the single frame after Play
    // left it.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f + kFrame, 1e-4f);

    // Deactivating must clear this parameter too, otherwise Idle would move on to Walk. No event
    // is heard, since the clip began past Begin and was cut off before End.
    animator->SetBool("Walk", true);
    door->SetActive(false);
    door->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState().name, NameId("Idle"));
    EXPECT_EQ(LeafZ(), 1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(AnimatorTest, RealTimeRunsWhileTheGameStandsStill) {
    Time::SetScale(0);
    animator->Play("Open");
    RunSeconds(0.5f);
    // Game time stands still, so the clip stays at its first pose. With real time on, the next
    // half second brings it to 3.
    EXPECT_EQ(LeafZ(), 1);
    animator->SetRealTime(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(LeafZ(), 3, 0.01f);
}

TEST_F(AnimatorTest, APawnsEventComesOnceOffScreenWhicheverShowsIt) {
    // Both components start the waking, and disabling the instancing hands the pawn to the
    // Animator: from the start, midway, or after the full 200 frames. The event has to come
    // exactly once in each case, neither lost nor doubled by the change.
    for (const int switchAtFrame : {0, 30, 200}) {
        const Ref<SceneObject> pawn = Spawn(R"({"template": "showcase/Pawn", "components": {"Ear": {}}})");
        const auto instancing = pawn->GetComponent<AnimationInstancing>();
        pawn->GetComponent<Animator>()->SetTrigger("Wake");
        instancing->CrossFade(13, 0.2f);
        RunFrames(switchAtFrame);
        instancing->SetEnabled(false);
        RunFrames(200 - switchAtFrame);
        EXPECT_EQ(pawn->GetComponent<Ear>()->heard, "OnWakedUp ") << switchAtFrame;
    }
}

TEST_F(AnimatorTest, BonesArePosedOnDemandFromWhatIsOnShow) {
    const Ref<SceneObject> pawn = Spawn(R"({"template": "showcase/Pawn"})");
    const Ref<SceneObject> hips = pawn->FindChild("Hips");
    const Vector3 rest = hips->Position();
    pawn->GetComponent<AnimationInstancing>()->Play(7);
    RunSeconds(1);
    // A second of instanced play leaves the bones where they were. Code that reads a bone has to
    // call ApplyPose first, which takes the pose from the clip being shown.
    EXPECT_EQ(hips->Position(), rest);
    pawn->GetComponent<Animator>()->ApplyPose();
    EXPECT_GT(hips->Position().z, 3);

    RunFrames();
    pawn->GetComponent<AnimationInstancing>()->SetEnabled(false);
    pawn->GetComponent<Animator>()->SetEnabled(false);
    EXPECT_LT(hips->Position().z, 0.5f);
}

TEST_F(AnimatorTest, AClipPlayerPlaysOrIsSampledByHand) {
    WriteAsset("blink.json", R"({"type": "AnimationClip", "tracks": [{"target": "Lamp",
        "rotation": [[0, 0], [1, [0, 360, 0]]], "active": [[0, true], [0.75, false]]}]})");
    const auto sign =
        Spawn(R"({"components": {"ClipPlayer": {"clips": ["@blink"]}}, "children": [{"name": "Lamp"}]})");
    // The player starts by itself. After 1.1 s the clip has passed 0.75, where it switches the
    // lamp off.
    RunSeconds(1.1f);
    EXPECT_FALSE(sign->Child(0).IsActive());
    // Sampling sets the whole state for that time, so the lamp comes back on. Half of 360 degrees
    // is 180, which turns forward to z -1; the turn is interpolated as angles, since as
    // orientations its two ends are equal.
    sign->GetComponent<ClipPlayer>()->Sample("blink", 0.5f);
    EXPECT_TRUE(sign->Child(0).IsActive());
    EXPECT_NEAR(sign->Child(0).Forward().z, -1, 1e-4f);
}

TEST_F(AnimatorTest, AControllerThatNamesAMissingStateIsRefused) {
    WriteAsset("bad.json",
               R"({"type": "AnimatorController", "states": {"A": {"transitions": [{"to": "B"}]}}})");
    // The mistake is found while loading, before any animator runs the controller, and the message
    // names the state that holds the transition.
    EXPECT_THAT([] { Assets::Load<AnimatorController>("bad"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("A: there is no state \"B\"")));
}

TEST_F(AnimatorTest, AParameterThatTheCodeSetsMustBeInTheControllerWithItsKind) {
    using enum AnimatorParameter::Kind;
    // The first three agree with the controller. Kind is a number there, Run is missing, and Walk
    // is asked for a second time as the wrong kind, which gives three errors in the order of the
    // list.
    static constexpr std::array kNeeded{
        AnimatorParameter{"Open", Trigger}, AnimatorParameter{"Walk", Bool},
        AnimatorParameter{"Pace", Number},  AnimatorParameter{"Kind", Trigger},
        AnimatorParameter{"Run", Bool},     AnimatorParameter{"Walk", Number}};
    animator->Require(kNeeded);
    EXPECT_THAT(
        errors.Take(),
        testing::ElementsAre(
            testing::StrEq(animator->Path() + ": the parameter \"Kind\" of door is a number, where the game "
                                              "sets a trigger"),
            testing::StrEq(animator->Path() + ": door has no parameter \"Run\", which the game sets as a "
                                              "Boolean"),
            testing::HasSubstr("\"Walk\" of door is a Boolean, where the game sets a number")));

    // Each controller answers for a list once, however many animators run it.
    Spawn(R"({"components": {"Animator": {"controller": "@door"}}, "children": [{"name": "Leaf"}]})")
        ->GetComponent<Animator>()
        ->Require(kNeeded);
    // The first Take emptied the errors, so this one speaks for the second animator alone.
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavrel
