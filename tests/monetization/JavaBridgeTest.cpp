/*
 * Sends calls from the SDK managers through the Java bridge to a real Java class and checks both
 * directions. The calls fall into three groups: orders that the class records as text, questions
 * it answers at once, and requests whose answers arrive at the next frame. All three use the one
 * world set up by the test at the end. The order check compares the whole record, so it has to run
 * before anything else that the class records. None of this is built unless KAVREL_JAVA_FIXTURE is
 * defined, since that macro supplies the class path.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "monetization/sdk/ADManager.h"
#include "monetization/sdk/AndroidBridge.h"
#include "monetization/sdk/CoreManager.h"
#include "monetization/sdk/PayManager.h"
#include "monetization/sdk/TjManager.h"
#include "monetization/sdk/ToolManager.h"
#include "platform/assets/Scenes.h"
#include "platform/java/Java.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/OwnProcess.h"

#ifdef KAVREL_JAVA_FIXTURE

namespace kavrel {
namespace {

using namespace Omni;

void CheckOrders() {
    // The canvas reaches Java as 1080, 1920, 0, 0: width, height, left, top. The node shows the
    // conversion to screen pixels, at two per canvas unit here: size [100, 50] becomes 200, 100,
    // and [10, -20] becomes 20, 40, because Java counts downwards from the top.
    const Ref<SceneObject> canvas =
        Scenes::Add(Json::Parse(R"({"template": "templates/ui/Canvas", "children": [
        {"template": "templates/ui/Node", "with": {"anchor": "TopLeft", "at": [10, -20], "size": [100, 50]}}]})"));
    ADManager::Instance()->OpenNativeAd(RectTransform::Of(*canvas), "native");
    ADManager::Instance()->OpenYsAdWhenReady(RectTransform::Of(canvas->Child(0)), "push");
    ADManager::Instance()->CloseAd("push");
    CoreManager::Instance()->OpenPrivacyPolicy();
    CoreManager::Instance()->OpenUserAgreementByWeb();
    CoreManager::Instance()->OpenFeedback();
    CoreManager::Instance()->OpenActivityWeb("url", "提现说明");
    TjManager::Instance()->TJCustomEvent("plain");
    TjManager::Instance()->TJCustomEvent("rich", {{"a", "1"}, {"b", "2"}});
    TjManager::Instance()->StartLevel("1");
    TjManager::Instance()->FinishLevel("2", "0");
    TjManager::Instance()->FailLevel("3", "0");
    PayManager::Instance()->OpenExitGame();
    PayManager::Instance()->OpenMoreGame();
    ToolManager::Instance()->ShockPhone();
    ToolManager::Instance()->ApplicationExit();
    // Each entry is the Java method's name, its arguments in brackets and a space, in the order of
    // the calls. No frame has run, so the "push" video was opened within the call itself. The
    // Chinese title has to survive the conversion in both directions.
    EXPECT_EQ(Java::Class(AndroidBridge::kClass).Get("calls").As<std::string>(),
              "openYsAd[native, 1080, 1920, 0, 0] openYsAd[push, 200, 100, 20, 40, 1] closeAd[push] "
              "openPrivacyPolicy[] openUserAgreementByWeb[] openFeedback[] openActivityWeb[url, 提现说明] "
              "TJCustomEvent[plain] TJCustomEvent[rich, {a=1, b=2}] startLevel[1] finishLevel[2, 0] "
              "failLevel[3, 0] "
              "openExitGame[] openMoreGame[] shockPhone[] applicationExit[] ");
}

void CheckQuestions() {
    CoreManager& core = *CoreManager::Instance();
    // Joining the answers checks six getters at once, and two swapped ones would change the text.
    // The "k!" at the end contains the key, which shows that the argument arrived.
    EXPECT_EQ(core.GetChannel() + core.GetPrjid() + core.GetAppid() + core.GetLsn() + core.GetBuyUserId() +
                  core.GetConfigValue("k"),
              "channelprjidappidlsnbuyuseridk!");
    EXPECT_FALSE(ADManager::Instance()->IsAdReady("unready"));
    EXPECT_TRUE(ADManager::Instance()->IsAdBeOpenInLevel("any", 3));
    EXPECT_TRUE(PayManager::Instance()->IsSupportExit());
}

void CheckAnswers() {
    CoreManager& core = *CoreManager::Instance();
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    ADManager::Instance()->OpenAd("video", [&](ADResult result, const ADParam& info) {
        hear(result == ADResult::Success ? info.Get("ecpm") : "failed");
    });
    // This listener is a field of the manager and not an argument, so it is set before the request
    // that it serves.
    core.getGameConfigCallFun = [&](bool got) { hear(got ? "got" : "not got"); };
    core.InitGameConfig(1);
    core.getProductData(hear);
    core.getOrderData("id", hear);
    core.getLostOrderData(hear);
    core.updateOrderState("orders", hear);
    core.integralOutOrderIdCallFun = hear;
    core.openNewIntegralActivity("request");
    // No answer may come back inside the call that asked for it. One frame then delivers all
    // seven, in the order of the requests.
    EXPECT_TRUE(heard.empty());
    World::Current().RunFrame(0.02f);
    EXPECT_THAT(heard, testing::ElementsAre("7", "got", "products", "order#id", "lost", "orders", "request"));
}

TEST(JavaBridgeDeathTest, ARealMachineTakesEveryCallOfTheSdkAndAnswers) {
    // A process can hold only one Java virtual machine at a time, so this one gets a process to
    // itself.
    InItsOwnProcess([] {
        // Declared before the world, so that it is destroyed after it and the data folder outlives
        // its user.
        const TemporaryFolder folder;
        const auto world = CreateGameWorld({.dataFolder = folder.Path(),
                                            .width = 1080,
                                            .height = 1920,
                                            .javaClassPath = KAVREL_JAVA_FIXTURE});
        CheckOrders();
        CheckQuestions();
        CheckAnswers();
    });
}

}  // namespace
}  // namespace kavrel

#endif
