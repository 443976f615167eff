/*
 * Calls a real Java machine through the backend and checks lookups, argument types, exceptions and
 * messages sent back. It is compiled only when the build defines the fixture, and the checks run
 * in a separate process.
 */
#include <gmock/gmock.h>

#include "platform/java/JavaBackend.h"
#include "tests/support/OwnProcess.h"

#ifdef KAVREL_JAVA_FIXTURE

namespace kavrel {
namespace {

void CheckCalls(JavaBackend& java) {
    const JavaObject player = java.FindClass(kJavaPlayerClass);
    // An unknown class gives an empty object, while a missing field or a failing method throws.
    EXPECT_FALSE(java.FindClass("no.such.Class"));
    EXPECT_EQ(player.Get("SDK_INT").As<int>(), 31);
    EXPECT_TRUE(player.Call("isEven", {4}).As<bool>());
    EXPECT_EQ(player.Get("currentActivity")
                  .As<JavaObject>()
                  .Call("getResources")
                  .As<JavaObject>()
                  .Get("density")
                  .As<float>(),
              2.5f);

    const JavaObject pairs = java.FindClass("java.util.HashMap").New();
    pairs.Call("put", {"level", "3"});
    // The answer names the Java type that arrived, which shows whether int and 64-bit values stay
    // distinct on the way.
    const auto pick = [&](JavaValue argument) { return player.Call("pick", {argument}).As<std::string>(); };
    EXPECT_EQ(pick(7), "int 7");
    EXPECT_EQ(pick(int64_t{7}), "long 7");
    // The emoji needs a surrogate pair in Java's strings, so it catches a conversion that handles
    // only 16-bit characters.
    EXPECT_EQ(pick("僵尸🧟"), "僵尸🧟3");
    EXPECT_EQ(pick(pairs), "{level=3}");

    EXPECT_THAT([&] { player.Call("fail"); },
                testing::ThrowsMessage<JavaError>(testing::HasSubstr("no ads today")));
    // A float finds no fitting pick. The calls after it must still work, so no Java exception may
    // stay pending.
    EXPECT_THROW(pick(1.5f), JavaError);
    EXPECT_THROW(player.Get("missing"), JavaError);

    player.Call("answerFromAnotherThread", {"done"});
    const std::vector<JavaMessage> messages = java.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].object + messages[0].method + messages[0].text, "DeskAnswerdone");
    // Taking the messages also clears them, so none is handed out twice.
    EXPECT_TRUE(java.TakeMessages().empty());
}

TEST(JavaMachineDeathTest, CallsAndAnswersCrossARealMachine) {
    // GoogleTest runs suites whose names end in DeathTest before the others.
    InItsOwnProcess([] { CheckCalls(*StartJavaMachine(KAVREL_JAVA_FIXTURE)); });
}

}  // namespace
}  // namespace kavrel

#endif
