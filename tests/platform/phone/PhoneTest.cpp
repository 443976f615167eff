#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/phone/Device.h"
#include "platform/phone/Haptics.h"
#include "platform/phone/LocalNotifications.h"
#include "platform/phone/StoreReview.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using PhoneTest = WorldTest;

struct Mailbox final : Component {
    static void Describe(Type<Mailbox>& type) { type.Method("Receive", &Mailbox::Receive); }
    void Receive(const std::string& text) { received.push_back(text); }
    std::vector<std::string> received;
};

TEST_F(PhoneTest, JavaCallsAreRecordedAndAnsweredInALaterFrameWhileTimeStandsStill) {
    Mailbox& mailbox = SceneObject::Create("Desk").AddComponent<Mailbox>();
    InProcessJava& java = *Java::StandIns();
    // The answers are sent while the call is still running. The first goes to an object that does
    // not exist and must not keep the second from its receiver.
    java.Class("com.example.Bridge").Method("ask", [&](const JavaArguments&) {
        java.Send({"Nobody", "Receive", "lost"});
        java.Send({"Desk", "Receive", "answer"});
        return true;
    });
    java.StartRecording();
    Time::SetScale(0);

    const JavaObject map = Java::Class("java.util.HashMap").New();
    map.Call("put", {"level", "3"});
    EXPECT_TRUE(Java::Class("com.example.Bridge").Call("ask", {"what", 2, map}).As<bool>());
    // Nothing may be delivered during the call itself. The answer comes in with the following
    // frames, although the time scale is 0.
    EXPECT_TRUE(mailbox.received.empty());
    RunFrames(2);
    EXPECT_THAT(mailbox.received, testing::ElementsAre("answer"));
    // Only the bridge call is recorded, not those on the map, and the map appears with its
    // contents as an argument.
    EXPECT_EQ(java.TakeCalls().Dump(), R"([{"method":"ask","args":["what",2,{"level":"3"}]}])");
    EXPECT_THROW(Java::Class("com.example.Bridge").Call("other"), JavaError);
}

TEST_F(PhoneTest, TheHapticsSwitchSilencesTheMotor) {
    Haptics::PlayContinuous(0.15f, 0.8f, 100);
    RunSeconds(1);
    EXPECT_EQ(Vibrator::Strength(), 0.15f);
    Haptics::SetEnabled(false);
    // With the switch off a new effect must not start, and the vibration that was still running a
    // second after its start must have ended.
    Haptics::Play(HapticType::HeavyImpact);
    EXPECT_EQ(Vibrator::Strength(), 0);
}

TEST_F(PhoneTest, NotificationsOutliveTheRunAndFireOrRepeat) {
    const DateTime due = Calendar::Now() + TimeSpan::FromHours(2);
    // Sending to a channel that has not been registered throws, so registration has to come first.
    EXPECT_THROW(LocalNotifications::Send({}, "news"), std::invalid_argument);
    LocalNotifications::RegisterChannel({.id = "news"});
    LocalNotifications::Send({.title = "once", .fireTime = due}, "news");
    LocalNotifications::Send({.title = "daily", .fireTime = due, .repeatInterval = TimeSpan::FromDays(1)},
                             "news");
    // Send returns the handle that Cancel takes. This leaves two of the three scheduled after the
    // restart.
    LocalNotifications::Cancel(LocalNotifications::Send({.title = "cancelled", .fireTime = due}, "news"));
    Restart();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);

    // Three hours pass the due time of two. The single notification is used up, while the daily
    // one moves on to the same time a day later.
    Calendar::Advance(TimeSpan::FromHours(3));
    RunFrames();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, due + TimeSpan::FromDays(1));
}

TEST_F(PhoneTest, AReviewTicketServesOnceAndOnlyWebLinksOpen) {
    const ReviewTicket ticket = StoreReview::Request()->ticket;
    EXPECT_EQ(StoreReview::Launch(ticket)->error, ReviewError::NoError);
    // The first launch uses up the ticket, so a second review needs a new request.
    EXPECT_EQ(StoreReview::Launch(ticket)->error, ReviewError::LaunchFailed);

    Device::OpenLink("file:///etc/passwd");
    // A refused link logs one error and is not kept as the last one opened.
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(Device::LastOpenedLink(), "");
}

}  // namespace
}  // namespace kavrel
