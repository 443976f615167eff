/*
 * Builds single widgets from JSON on a canvas, lets the game run for a set stretch of time, then
 * checks what each shows or does. Show puts the scene up, and The and LocateButton look widgets up
 * in it, so a test has to call Show before them. The last test needs no scene and works on the
 * stored preferences alone.
 */
#include "kit/core/Boot.h"
#include "kit/effects/LivingText.h"
#include "meta/results/VictoryWidgets.h"
#include "meta/startup/CheckDevice.h"
#include "meta/tutorial/GuidFightScreen.h"
#include "meta/widgets/Widgets.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Scenes.h"
#include "platform/phone/Device.h"
#include "platform/scene/Time.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tests/support/TouchTest.h"

namespace kavrel {
namespace {

/// The widgets that no screen of the game has a use for yet.
class WidgetsTest : public TouchTest {
protected:
    // The argument is pasted between the brackets of the children list, so it must be one JSON
    // object or several parted by commas. The doubled braces are how fmt writes single ones.
    void Show(std::string_view widgets) {
        Lanthorn::Internal::Quillwork::BootManager::PerformBootSetups();
        Scenes::Add(Json::Parse(
            fmt::format(R"({{ "template": "templates/ui/Canvas", "children": [{}] }})", widgets)));
        RunFrames(3);
    }
};

TEST_F(WidgetsTest, TheNextLevelButtonSpringsUpAndAnswersOneClick) {
    Show(R"({ "template": "templates/ui/Button", "name": "Next",
              "components": { "Button": null, "PulseButton": {}, "NextLevelButton": { "coinText": "Label" } } })");
    int clicks = 0;
    The<NextLevelButton>().Show(250, [&] { ++clicks; });
    RunSeconds(1);
    EXPECT_EQ(The<Text>().GetText(), "250");
    // Located once, so that the second tap lands on the same spot whatever the first one did to
    // the button.
    const Vector2 button = LocateButton("Next");
    Tap(button);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheWinTextComesInOverASecond) {
    Show(R"({ "template": "templates/ui/Label", "components": { "LivingText": {}, "WinText": {} } })");
    The<WinText>().Show("SAVED");
    RunSeconds(0.5f);
    EXPECT_NEAR(The<Lanthorn::LivingText>().rate(), 0.5f, 0.05f);
}

TEST_F(WidgetsTest, ComingSoonPopsInOnceAndLeavesByItself) {
    Show(R"({ "template": "templates/ui/Label", "components": { "ComingSoonButton": {} } })");
    ComingSoonButton& label = The<ComingSoonButton>();
    EXPECT_FALSE(label.Owner().IsActive());
    label.OnUsed();
    // The second use comes 1.9 seconds after the first, while the label still shows. Had it
    // started the time anew, the label would still be up 0.4 seconds later.
    RunSeconds(1.9f);
    label.OnUsed();
    EXPECT_TRUE(label.Owner().IsActive());
    RunSeconds(0.4f);
    EXPECT_FALSE(label.Owner().IsActive());
}

TEST_F(WidgetsTest, TheRatingScreenOpensTheStoreAndTakesItsCanvasesAway) {
    Show(
        R"({ "template": "templates/ui/View", "with": { "showOn": "ShowRatingScreen", "hideOn": "HideRatingScreen" },
              "components": { "RateScreen": {}, "HideCanvas": { "m_canvases": ["Stars"] } },
              "children": [
                  { "template": "templates/ui/Node", "name": "Stars", "components": { "Canvas": {} } },
                  { "template": "templates/ui/Button", "name": "Rate", "with": { "onClick": "..:RateScreen.OnRateButton" } }
              ] })");
    UiEvents::Send("ShowRatingScreen");
    RunSeconds(1);
    EXPECT_TRUE(The<Canvas>("Stars").IsEnabled());
    Tap("Rate");
    RunSeconds(1);
    EXPECT_FALSE(Device::LastOpenedLink().empty());
    EXPECT_FALSE(The<Canvas>("Stars").IsEnabled());
}

TEST_F(WidgetsTest, AHintsClipRunsWhileTheGameIsStopped) {
    Show(
        R"({ "name": "Hand", "components": { "ClipPlayer": { "clips": ["@animation/swipe"], "playOnEnable": false } } })");
    // Scaled time stands still from here on, so the hand comes near x = 90 only if the routine
    // moves the clip by a time that ignores the scale.
    Time::SetScale(0);
    ClipPlayer& hand = The<ClipPlayer>();
    hand.StartRoutine(GuidFightScreen::Play(hand, "swipe", false, {}));
    RunSeconds(0.8f);
    EXPECT_NEAR(hand.Owner().LocalPosition().x, 90, 2);
}

TEST_F(WidgetsTest, TheVerdictOnAnOldAndroidIsKept) {
    Preferences::SetInt("lowDeviceInPrefs", 1);
    EXPECT_TRUE(DeviceDetection::IsLowDevice());
    // The answer changes as soon as the key is gone, so it must be looked up on each call and not
    // remembered.
    Preferences::Delete("lowDeviceInPrefs");
    EXPECT_FALSE(DeviceDetection::IsLowDevice());
}

}  // namespace
}  // namespace kavrel
