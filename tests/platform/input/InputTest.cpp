/*
 * Puts touches and keys into the input feed and checks what the game sees frame by frame. Events
 * wait in the feed until frames run, so tests queue them first and then read the phases.
 */
#include "platform/input/Input.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public WorldTest {
protected:
    // Advances before reading, so each call shows the state after new input was taken in.
    std::vector<TouchPhase> NextPhases() {
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, ADragGoesThroughEveryPhase) {
    InputFeed::Put({10, 20});
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
    InputFeed::Put({12, 20});
    // Two moves in one frame merge into one: the delta is (5, 4), measured from the last frame's
    // (10, 20) and not from (12, 20).
    InputFeed::Put({15, 24});
    EXPECT_THAT(NextPhases(), ElementsAre(Moved));
    EXPECT_EQ(Input::GetTouch(0).delta, Vector2(5, 4));
    InputFeed::Release();
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 24));
    // A lifted finger is reported once as Ended, still at its last position, and is gone in the
    // next frame.
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::Press({10, 20});
        InputFeed::Release();
    }
    // The four events came within one frame but are handed out one phase per frame, so no tap is
    // lost.
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) EXPECT_THAT(NextPhases(), ElementsAre(phase));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input::SetMultiTouch(false);
    InputFeed::Press({10, 20}, 0);
    InputFeed::Press({50, 50}, 1);
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    // The ignored finger's later move and release must not disturb the first one, which stays
    // Stationary.
    InputFeed::Move({60, 60}, 1);
    InputFeed::Release(1);
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
}

TEST_F(InputTest, AKeyIsPressedForOneFrame) {
    InputFeed::TapKey(Key::Back);
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Back));
    RunFrames();
    EXPECT_FALSE(Input::WasPressed(Key::Back));
}

}  // namespace
}  // namespace kavrel
