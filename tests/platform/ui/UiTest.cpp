/*
 * Builds small UI trees from JSON templates, feeds them touches and frames, and checks the
 * resulting geometry, events, text and pixels. Tests that use the fixture's canvas spawn it first,
 * then reach its children by path. Changes to input, layout or screen shape are followed by some
 * frames before the outcome is read, since that is when the UI takes them in. The expected numbers
 * rest on a screen of 540 by 960 with y counted upwards from the bottom.
 */
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiView.h"
#include "platform/ui/gui/DebugConsole.h"
#include "platform/ui/gui/Gui.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using testing::ElementsAre;

class UiTest : public WorldTest {
protected:
    // Takes the children as JSON objects parted by commas, without the enclosing brackets, which
    // are added here. The frame run at the end lets layout settle, so that callers can read
    // positions at once.
    void SpawnCanvas(const std::string& children) {
        canvas = Spawn(R"({"template": "templates/ui/Canvas", "children": [)" + children + "]}");
        RunFrames();
    }
    // Needs a spawned canvas, an existing path and a component of type T on that child, as none of
    // the lookups is checked here.
    template <class T>
    T& Get(std::string_view path) {
        return *canvas->FindChild(path)->GetComponent<T>();
    }
    /// The bottom left and top right corners, in whole pixels.
    Vector4 Pixels(std::string_view path) {
        // Corners 0 and 2 lie diagonally opposite, so the result reads left, bottom, right, top:
        // (420, 890, 520, 940) is a box 100 wide and 50 high.
        const auto corners = Get<RectTransform>(path).WorldCorners();
        return glm::round(Vector4(Vector2(corners[0]), Vector2(corners[2])));
    }
    void Tap(Vector2 point) {
        // Press and release are fed with no frame between them. The three frames afterwards let
        // the tap take effect before the caller checks it.
        InputFeed::Press(point);
        InputFeed::Release();
        RunFrames(3);
    }
    static Bitmap Shot() { return World::Get<Rendering>().Screenshot(); }
    // Counts the pixels whose distance from the colour, taken over all four channels, is under
    // 0.1. The far edges are exclusive, so a width of 120 from 0 covers columns 0 to 119. The area
    // isn't clipped to the picture.
    static int CountNear(const Bitmap& picture, Rect area, Color color) {
        int count = 0;
        for (int y = ToInt(area.y); y < area.Max().y; ++y) {
            for (int x = ToInt(area.x); x < area.Max().x; ++x)
                count += Length(Vector4(picture.At(x, y).ToColor() - color)) < 0.1f;
        }
        return count;
    }

    Ref<SceneObject> canvas;
};

TEST_F(UiTest, AnchorsFollowTheScreenAndKeepWhatCodeMoved) {
    SpawnCanvas(R"({"template": "templates/ui/Node", "name": "Page", "with": {"size": -20}, "children": [
        {"template": "templates/ui/Node", "name": "Corner", "active": false,
         "with": {"anchor": "TopRight", "at": [-10, -10], "size": [100, 50]}}]})");
    // Page is the screen less 10 on each side, so its top right is (530, 950). The offset of -10
    // puts the corner's at (520, 940), and the size gives the rest. It holds although Corner is
    // inactive.
    EXPECT_EQ(Pixels("Page/Corner"), Vector4(420, 890, 520, 940));

    SceneObject& corner = *canvas->FindChild("Page/Corner");
    corner.SetPosition(corner.Position() - Vector3(30, 0, 0));
    EXPECT_EQ(Get<RectTransform>("Page/Corner").AnchoredPosition(), Vector2(-40, -10));
    const Ref<SceneObject> copy = Instantiate(Ref(corner), {.parent = corner.Parent()});
    EXPECT_EQ(copy->Position(), corner.Position());

    Screen::SetShape({1080, 2400});
    RunFrames();
    // The canvas scales by the smaller of 1080 / 540 and 2400 / 960, which is 2, and so measures
    // 540 by 1200 units. The right edge is (540 - 10 - 40) * 2 = 980, with the moved offset of -40
    // kept.
    EXPECT_EQ(Pixels("Page/Corner"), Vector4(780, 2260, 980, 2360));
    Screen::SetShape({720, 960});
    RunFrames();
    // Here the height decides and the scale is 1, so the canvas becomes 720 units wide: 720 - 10 -
    // 40 = 670.
    EXPECT_EQ(Pixels("Page/Corner"), Vector4(570, 890, 670, 940));
}

TEST_F(UiTest, AClickNeedsAPressAndAReleaseOnAButtonWithinReach) {
    SpawnCanvas(R"({"template": "templates/ui/Node", "name": "Group", "components": {"CanvasGroup": {}},
                    "children": [{"template": "templates/ui/Button"}]},
                   {"template": "templates/ui/Blocker", "active": false})");
    Button& button = Get<Button>("Group/Button");
    CanvasGroup& group = Get<CanvasGroup>("Group");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // Presses the middle of the screen, where the button sits, and names what happened. IsOverUi
    // has to be read while the finger is still down, and a click outranks "blocked" because a
    // button that is clicked covers the touch as well.
    const auto outcome = [&] {
        clicks = 0;
        InputFeed::Press({270, 480});
        RunFrames();
        const bool blocked = Ui::IsOverUi(0);
        InputFeed::Release();
        RunFrames(2);
        return clicks > 0 ? "click" : blocked ? "blocked" : "through";
    };
    Time::SetScale(0);
    EXPECT_STREQ(outcome(), "click");

    // The press lands on the button but the release happens elsewhere, so the count stays at the 1
    // left by the last outcome().
    InputFeed::Press({270, 480});
    RunFrames();
    InputFeed::Move({10, 10});
    InputFeed::Release();
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    EXPECT_STREQ(outcome(), "blocked");
    button.interactable = true;
    group.blocksTouches = false;
    EXPECT_STREQ(outcome(), "through");
    group.blocksTouches = true;
    button.Owner().SetLocalScale(kZero);
    EXPECT_STREQ(outcome(), "through");
    // A scale of zero in z alone leaves the button usable, as the last check shows. For now the
    // Blocker, a later sibling, lies on top and takes the touch.
    button.Owner().SetLocalScale({1, 1, 0});
    canvas->FindChild("Blocker")->SetActive(true);
    EXPECT_STREQ(outcome(), "blocked");
    // A canvas of its own with a higher order lifts the group above the Blocker, so the button is
    // hit again.
    group.Owner().AddComponent<Canvas>().sortOrder = 1;
    EXPECT_STREQ(outcome(), "click");
}

TEST_F(UiTest, AViewFollowsItsEventsInRealTimeAndStaysActive) {
    SpawnCanvas(R"({"template": "templates/ui/Popup", "with": {"showOn": "Open", "hideOn": ["Shut"]}})");
    UiView& view = Get<UiView>("Popup");
    std::vector<std::string> heard;
    view.onShowStarted.Add([&] { heard.push_back(view.GetCanvas().IsEnabled() ? "showing" : "too early"); });
    view.onShown.Add([&] { heard.push_back("shown"); });
    view.onHideStarted.Add([&] { heard.push_back("hiding"); });
    view.onHidden.Add([&] { heard.push_back("hidden"); });
    Time::SetScale(0);

    // Shutting a hidden view does nothing, and the second Open below is ignored while the view is
    // showing. Neither adds an entry to the list checked at the end.
    UiEvents::Send("Shut");
    EXPECT_FALSE(Ui::IsOverUi(Vector2(5, 5)));
    UiEvents::Send("Open");
    UiEvents::Send("Open");
    EXPECT_EQ(view.GetVisibility(), Visibility::Showing);
    RunSeconds(0.5f);
    EXPECT_TRUE(Ui::IsOverUi(Vector2(5, 5)));
    Tap(Ui::MiddleOf(Get<Button>("Popup/Panel/Close")));
    // Controls are out of reach a few frames after the tap on Close, before the half second
    // allowed for hiding has passed.
    EXPECT_THAT(Ui::ReachableControls(), testing::IsEmpty());
    RunSeconds(0.5f);
    EXPECT_TRUE(view.Owner().IsActive());
    view.Show();
    // Cuts the showing short, so the last three entries are "showing", "hiding", "hidden" with no
    // "shown" between them.
    view.HideAtOnce();
    RunSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("showing", "shown", "hiding", "hidden", "showing", "hiding", "hidden"));
}

TEST_F(UiTest, LayoutsFollowTheirChildren) {
    SpawnCanvas(
        R"({"template": "templates/ui/Row", "with": {"spacing": 10}, "components": {"ContentSizeFitter": {}},
                    "children": [{"template": "templates/ui/Icon", "name": "I$i", "repeat": 3, "with": {"size": 40}}]},
                   {"template": "templates/ui/Node", "name": "Grid",
                    "components": {"GridLayout": {"columns": 2, "alignment": "TopLeft", "spacing": 10}},
                    "children": [{"template": "templates/ui/Icon", "name": "I$i", "repeat": 3}]},
                   {"template": "templates/ui/Column", "with": {"spacing": 0},
                    "children": [{"template": "templates/ui/Icon", "name": "Top"},
                                 {"template": "templates/ui/Icon", "name": "Rest", "components": {"LayoutElement": {"flexibility": 1}}}]})");
    // Three icons of 40 and two gaps of 10 make 140, centred on 270: from 200 to 340.
    EXPECT_EQ(Pixels("Row"), Vector4(200, 440, 340, 520));
    // The third icon opens the second row. The first row spans 860 to 960, and after a gap of 10
    // the next one spans 750 to 850.
    EXPECT_EQ(Pixels("Grid/I2"), Vector4(0, 750, 100, 850));
    // Top keeps its 48 units, from 632 to 680, and Rest stretches over what is left of the column,
    // down to 280.
    EXPECT_EQ(Pixels("Column/Rest"), Vector4(246, 280, 294, 632));

    canvas->FindChild("Row/I1")->SetActive(false);
    Get<RectTransform>("Row/I0").SetSize({60, 20});
    RunFrames();
    // The inactive icon gives up both its width and its gap: 60 + 10 + 40 = 110, centred on 270.
    EXPECT_EQ(Pixels("Row"), Vector4(215, 440, 325, 520));
    EXPECT_EQ(Pixels("Row/I2"), Vector4(285, 460, 325, 500));
}

TEST_F(UiTest, TextTakesTagsWrapsAndShrinks) {
    SpawnCanvas(R"({"template": "templates/ui/Paragraph", "with": {"size": [110, 500]}},
                   {"template": "templates/ui/Label", "with": {"size": [100, 60], "text": "A rather long line"}},
                   {"template": "templates/ui/Paragraph", "name": "Capitals", "with": {"size": [500, 500]},
                    "components": {"Text": {"capitals": true}}})");
    // A pointer, so that the lambda below can be turned to another text later on.
    Text* shown = &Get<Text>("Paragraph");
    const auto lines = [&](const char* source) {
        Text& text = *shown;
        text.SetText(source);
        std::u32string result;
        const auto letters = text.GetLayout().Letters();
        for (size_t i = 0; i < letters.size(); ++i) {
            // A change in pen height between neighbouring letters marks a new line, shown as a bar
            // in the result.
            if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) result += '|';
            result += letters[i].code;
        }
        return result;
    };
    EXPECT_EQ(lines("one two three"), U"one two |three");
    // The comma may not begin a line, so it takes the character before it along.
    EXPECT_EQ(lines("一二三四，五"), U"一二三|四，五");
    // Known tags vanish, even a closing one that was never opened, while an unknown tag stays as
    // plain text.
    EXPECT_EQ(lines("<b>a</b> <x> </size>"), U"a <x> ");
    // A byte that isn't valid UTF-8 becomes the replacement character, and a tag without its end
    // is shown as written.
    EXPECT_EQ(lines("\xff<b"), U"\uFFFD<b");

    shown = &Get<Text>("Capitals");
    EXPECT_EQ(lines("Privacy policy"), U"PRIVACY POLICY");
    // Capitals apply to the visible letters only: the tags still work, and GetText returns the
    // source unchanged.
    EXPECT_EQ(lines("<color=#f80>quit</color> <size=60%>积分 (demo)</size>"), U"QUIT 积分 (DEMO)");
    EXPECT_EQ(shown->GetText(), "<color=#f80>quit</color> <size=60%>积分 (demo)</size>");

    Text& label = Get<Text>("Label");
    EXPECT_LT(label.GetLayout().Scale(), 0.6f);
    // The box is 100 wide around 0, so its left edge is -50. The half unit more is tolerance.
    EXPECT_GE(label.GetLayout().Letters().front().pen.x, -50.5f);
}

TEST_F(UiTest, AScreenIsOneDrawCallOfTheRightPixels) {
    SpawnCanvas(R"(
        {"template": "templates/ui/Blocker", "with": {"color": "#00f"}},
        {"template": "templates/ui/Image", "name": "Dial", "with": {"anchor": "BottomLeft", "color": "#0f0"},
         "components": {"Image": {"fill": "Clockwise", "fillAmount": 0.75}}},
        {"template": "templates/ui/Node", "with": {"anchor": "TopLeft", "size": 50}, "components": {"Mask": {}},
         "children": [{"template": "templates/ui/Image", "rotation": [0, 0, 45], "with": {"size": 300, "color": "#0f0"}}]},
        {"template": "templates/ui/Button", "with": {"at": [0, -200]}},
        {"template": "templates/ui/Label", "with": {"text": "H<color=#f00>中</color>", "fontSize": 100, "size": 300}})");
    const int64_t callsBefore = gl::DrawCallCount();
    const Bitmap picture = Shot();
    EXPECT_EQ(gl::DrawCallCount() - callsBefore, 1);

    const Color green(0, 1, 0);
    // Three quarters of a 100 by 100 image. The next check finds the upper left quarter empty,
    // which is the last one a clockwise fill from the top reaches.
    EXPECT_EQ(CountNear(picture, {0, 0, 120, 120}, green), 7500);
    EXPECT_EQ(CountNear(picture, {0, 50, 50, 50}, green), 0);
    // The turned image is far larger than its mask and covers it whole, so exactly 50 * 50 pixels
    // remain.
    EXPECT_EQ(CountNear(picture, {0, 800, 200, 160}, green), 2500);
    EXPECT_GT(CountNear(picture, {170, 420, 80, 120}, kWhite), 1500);
    EXPECT_GT(CountNear(picture, {260, 420, 100, 120}, Color(1, 0, 0)), 1500);
    EXPECT_GT(CountNear(picture, {170, 420, 200, 120}, *Color::FromHtml("#1d2b53")), 3000);
}

TEST_F(UiTest, TextInTheSceneReadsTheSameInAMirroredView) {
    Spawn(R"({"components": {"Camera": {"clear": "Color"}}, "children": [
        {"position": [0, 0, 5], "components": {"TextMesh": {"text": "<color=#f00>H</color>H"}}}]})");
    const auto redOnTheLeft = [&] { return CountNear(Shot(), {0, 400, 270, 160}, Color(1, 0, 0)); };
    const int plain = redOnTheLeft();
    EXPECT_GT(plain, 3000);
    // Mirroring x in the projection also reverses the winding of triangles, hence the inverted
    // culling. The red H must still come out on the left.
    Camera::Main()->SetProjection(Camera::Main()->Projection() * ScaleMatrix({-1, 1, 1}));
    World::Get<Rendering>().invertCulling = true;
    EXPECT_NEAR(redOnTheLeft(), plain, 50);
}

TEST_F(UiTest, TheDebugConsoleEditsItsOptionsAndKeepsTouchesFromTheGame) {
    DebugConsole& console = DebugConsole::Get();
    EXPECT_FALSE(console.IsEnabled());
    console.SetEnabled(true);
    int coins = 5;
    int runs = 0;
    console.AddInt(
        {"钞票", "设置钞票"}, [&] { return coins; }, [&](int value) { coins = value; });
    console.AddAction({"钞票", "全解锁"}, [&] { ++runs; });
    // Three taps in the top left corner open the console.
    for (int i = 0; i < 3; ++i) Tap({10, 950});
    RunFrames(3);
    EXPECT_TRUE(Ui::IsOverUi(Vector2(270, 100)));

    Tap(Gui::Locate("全解锁").value());
    // Finds the field by the value it shows, so this depends on coins still being 5.
    Tap(Gui::Locate("5").value());
    InputFeed::Type("x12");
    RunFrames(2);
    EXPECT_EQ(runs, 1);
    // The letter is refused and the digits are appended to the 5 already there, giving 512.
    EXPECT_EQ(coins, 512);
    Tap(Gui::Locate("✖").value());
    EXPECT_FALSE(Ui::IsOverUi(Vector2(270, 100)));
}

}  // namespace
}  // namespace kavrel
