/*
 * Checks how the SDK managers choose their platform implementation and how they hand answers from
 * Java to the game's listeners. Most tests launch the main scene, set callbacks on a manager and
 * send texts as Java would, with frames run after each so that it is delivered. The recurring rule
 * is that a listener hears one valid answer and is then spent. The expected lists are complete, so
 * they also prove which texts were dropped.
 */
#include "monetization/ads/AdPlacement.h"
#include "monetization/sdk/ADManager.h"
#include "monetization/sdk/AndroidBridge.h"
#include "monetization/sdk/AndroidPlatforms.h"
#include "monetization/sdk/CoreManager.h"
#include "monetization/sdk/PayManager.h"
#include "monetization/sdk/TjManager.h"
#include "monetization/sdk/ToolManager.h"
#include "platform/ui/RectTransform.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using namespace Omni;
using testing::ElementsAre;
using PlatformTest = SdkTest;

// Checks two routes to one class: the implementation that the manager holds, and the one created
// by name, "Omni.ADAndroid" for the tag "AD". A failed creation gives null, which dynamic_cast
// passes on, so it fails the check and doesn't crash.
template <class Manager, class Android>
void ExpectAndroid(std::string_view tag) {
    SCOPED_TRACE(tag);
    const Ref<Manager> manager = Manager::Instance();
    EXPECT_EQ(manager->Tag(), tag);
    EXPECT_NE(dynamic_cast<Android*>(&manager->Interface()), nullptr);
    EXPECT_NE(dynamic_cast<Android*>(CreatePlatform(fmt::format("Omni.{}Android", tag)).get()), nullptr);
}

TEST_F(PlatformTest, EachManagerTakesTheAndroidImplementationNamedAfterIt) {
    ExpectAndroid<ADManager, ADAndroid>("AD");
    ExpectAndroid<CoreManager, CoreAndroid>("Core");
    ExpectAndroid<TjManager, TjAndroid>("Tj");
    ExpectAndroid<PayManager, PayAndroid>("Pay");
    ExpectAndroid<ToolManager, ToolAndroid>("Tool");
    // Near misses give null and don't throw: the manager's name in place of the tag, no prefix,
    // another platform, no name.
    for (const char* name : {"Omni.ADManagerAndroid", "ADAndroid", "Omni.ADDesktop", ""})
        EXPECT_EQ(CreatePlatform(name), nullptr) << name;
}

TEST_F(PlatformTest, ADestroyedManagerAnswersNothingFromThenOn) {
    Launch();
    Destroy(ADManager::Instance()->Owner());
    RunFrames();
    EXPECT_FALSE(ADManager::Instance());
    EXPECT_FALSE(SceneObject::Find("ADManager"));
    // Called with no ADManager left, and has to return without one. The other managers stay.
    OriginAdsRect::HideAds();
    EXPECT_TRUE(CoreManager::Instance());
}

TEST_F(PlatformTest, ANoticeThePointsAndAReportEachReachTheirOneListenerOnce) {
    Launch();
    CoreManager& core = *CoreManager::Instance();
    std::vector<std::string> heard;
    core.integralNoticeCallFun = [&](const std::string& text) { heard.push_back("notice " + text); };
    core.integralPointsCallFun = [&](const Json& record) { heard.push_back("points " + record.Dump()); };
    core.integralReportCallFun = [&](const Json& record) { heard.push_back("report " + record.Dump()); };
    // The number before the first "#" picks the listener and the rest is its text, so "0#a#b" is
    // the notice "a#b". Texts that are empty, broken JSON or without "#" are dropped and don't use
    // up the listener: after "1#{" the points still arrive. "0#again" and "1#{}" come too late,
    // and "-1" and "x" belong to nobody.
    for (const char* answer :
         {"0#", "0#a#b", "0#again", "1#{", "1#{\"points\":600}", "1#{}", "2", "2#[1]", "-1#x", "x#1"})
        Answer("CoreManager", "GetIntegralDataCallBack", answer);
    EXPECT_THAT(heard, ElementsAre("notice a#b", R"(points {"points":600})", "report [1]"));
}

TEST_F(PlatformTest, OrdersAnsweredGoToTheirAskersOldestFirstAndTheRestAreDropped) {
    Launch();
    // Declared without a body; the answers heard are the ones sent by hand below.
    Java::StandIns()->Class(AndroidBridge::kClass).Method("getOrderData");
    CoreManager& core = *CoreManager::Instance();
    std::vector<std::string> heard;
    // The asker is captured by value, because the loop has moved on by the time an answer comes.
    for (const char* asker : {"older", "newer"})
        core.getOrderData(
            asker, [&heard, asker](const std::string& info) { heard.push_back(asker + (": " + info)); });
    // Answers don't say whose they are, so they are matched by age: "4#a" goes to the older asker
    // and "4#c" to the newer. "7#b" has another number and uses up nobody's turn, and "4#d" finds
    // no one waiting.
    for (const char* answer : {"4#a", "7#b", "4#c", "4#d"})
        Answer("CoreManager", "GetIntegralDataCallBack", answer);
    EXPECT_THAT(heard, ElementsAre("older: a", "newer: c"));
}

TEST_F(PlatformTest, APushVideoAskedForTwiceWaitsOnceAndClosingItEndsTheWait) {
    Sdk().adsReady = false;
    Launch();
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Severity severity, std::string_view text) {
        if (severity == Severity::Warning) warnings.emplace_back(text);
    });
    const Ref<SceneObject> canvas = Spawn(R"({"template": "templates/ui/Canvas", "children": [
        {"template": "templates/ui/Node", "with": {"size": [100, 50]}}]})");
    const Ref<RectTransform> area = RectTransform::Of(canvas->Child(0));
    ADManager& ads = *ADManager::Instance();
    ads.OpenYsAdWhenReady(area, "push");
    ads.OpenYsAdWhenReady(area, "push");
    EXPECT_THAT(warnings, ElementsAre("Don't open same positionName repeated!"));
    // Taken only to empty the record, so that the list below starts at CloseAd.
    TakeCalls("");

    ads.CloseAd("push");
    // A wait that had survived the closing would open the video within these two seconds.
    Sdk().adsReady = true;
    RunSeconds(2);
    // Lists the methods called with "push" as first argument, so calls for other ads don't count.
    // Calls without arguments are skipped before the index is used.
    const auto calls = [] {
        std::vector<std::string> found;
        for (const Json taken = Java::StandIns()->TakeCalls(); const Json& call : taken.AsArray()) {
            const Json& args = call.At("args");
            if (!args.AsArray().empty() && args.AsArray()[0] == Json("push"))
                found.push_back(call.At("method").AsString());
        }
        return found;
    };
    EXPECT_THAT(calls(), ElementsAre("closeAd"));
    // Closing frees the name: the same position can be asked for again and opens at once.
    ads.OpenYsAdWhenReady(area, "push");
    EXPECT_THAT(calls(), ElementsAre("isAdReady", "openYsAd"));
}

TEST_F(PlatformTest, TheGameParametersHaveOneAskerWhoHearsOneAnswer) {
    Launch();
    CoreManager& core = *CoreManager::Instance();
    std::vector<std::string> heard;
    // Only "0" means that the parameters came. The other two answers count as a no, and each of
    // the three uses up its listener.
    for (const auto& [answer, asker] : {std::pair{"0", "first"}, {"1", "second"}, {"", "third"}}) {
        core.getGameConfigCallFun = [&heard, asker](bool got) {
            heard.push_back(std::string(asker) + (got ? " got" : " not"));
        };
        Answer("CoreManager", "GetGameConfigCallBack", answer);
    }
    // Assigning again replaces the listener, so "replaced" is never heard. The second "0" below
    // finds none left.
    core.getGameConfigCallFun = [&](bool) { heard.push_back("replaced"); };
    core.getGameConfigCallFun = [&](bool got) { heard.push_back(got ? "later got" : "later not"); };
    Answer("CoreManager", "GetGameConfigCallBack", "0");
    Answer("CoreManager", "GetGameConfigCallBack", "0");
    EXPECT_THAT(heard, ElementsAre("first got", "second not", "third not", "later got"));
}

}  // namespace
}  // namespace kavrel
