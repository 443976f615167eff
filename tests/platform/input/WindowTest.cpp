#include <csignal>

#include "platform/input/Screen.h"
#include "platform/input/Window.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

/// Clicks with the real mouse once frames are running, and asks the window to close once the click has come.
struct Visitor : Component {
    static void Describe(Type<Visitor>& type) { type.Method("OnClick", &Visitor::OnClick); }

    void Start() override {
        EXPECT_EQ(
            std::system("xdotool search --sync --name '^Kavrel test$' mousemove --window %1 135 440 click 1"),
            0);
    }
    void OnClick() {
        heard += "click ";
        // Without a window manager there is no close box; SDL gives both as the same quit event.
        std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { heard += "quit"; }

    std::string heard;
};

using WindowTest = WorldTest;

// It needs a display and a process of its own, so tests/CMakeLists.txt runs it under Xvfb.
TEST_F(WindowTest, DISABLED_AMouseClickPressesAButtonAndClosingQuits) {
    types.Add<Visitor>();
    WriteAsset("scenes/Door.json", R"({"objects": [{
        "template": "templates/ui/Canvas", "name": "Canvas", "components": {"Visitor": {}},
        "children": [{"template": "templates/ui/Button",
                      "with": {"anchor": "Bottom", "at": [0, 40], "onClick": "Canvas:Visitor.OnClick"}}]}]})");
    Window window("Kavrel test", 270, 480);
    window.Play(*world, "Door");
    EXPECT_EQ(Screen::Size(), Vector2(270, 480));
    EXPECT_EQ(World::FindAll<Visitor>().at(0)->heard, "click quit");
}

}  // namespace
}  // namespace kavrel
