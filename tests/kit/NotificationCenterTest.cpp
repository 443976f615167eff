/*
 * Sets the editor notification center beside a notification scheduled for real, and checks that it
 * answers permission requests at once while leaving the platform's list of scheduled notifications
 * alone.
 */
#include "kit/phone/NotificationCenter.h"
#include "platform/phone/LocalNotifications.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using namespace Lanthorn;
using NotificationCenterTest = WorldTest;

TEST_F(NotificationCenterTest, AHostWithoutTheServiceGrantsAtOnceAndNeitherSchedulesNorCancels) {
    const std::string kept = NotificationCenter::Schedule("a", "b", "icon", TimeSpan::FromHours(2), false);
    std::vector<std::string> lines;
    const Log::Listener listener([&](Severity, std::string_view line) { lines.emplace_back(line); });

    EditorNotificationCenter editor;
    bool granted = false;
    editor.RequestAuthorization([&](bool answer) { granted = answer; });
    // An empty callback is accepted and the request still logs, so two requests give two identical
    // lines.
    editor.RequestAuthorization({});
    EXPECT_TRUE(granted);
    EXPECT_EQ(lines, std::vector<std::string>(2, "[MOBILE NOTIFICATIONS] Requesting user authorization."));

    EXPECT_EQ(editor.Register({.title = "c", .triggerAt = DateTime(2030, 1, 16)}), "dummy_notif");
    // The handle is a real one, the decimal text of the platform's numeric id, so this cancel has
    // something to leave in place.
    editor.Cancel(kept);
    editor.CancelAll();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(std::to_string(LocalNotifications::Scheduled()[0].id), kept);
}

}  // namespace
}  // namespace kavrel
