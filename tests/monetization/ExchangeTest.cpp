/*
 * Checks that what is bought with points is credited exactly once, whatever order the answers come
 * in and whenever the game is killed. An order passes through three answers: a notice that one was
 * placed, the record of its products, and a verdict on the confirmation that the game sent back.
 * Tests either buy through the desktop picker with Buy or play these answers by hand with Deliver.
 * Kills are imitated by restarting on a copy of the disk, so the saved preferences and the SDK's
 * account file are the state that counts.
 */
#include "gameplay/guns/InputController.h"
#include "monetization/exchange/ExchangeManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/sdk/AndroidBridge.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Text.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

using testing::ElementsAre;

class ExchangeTest : public SdkTest {
protected:
    ExchangeTest() {
        Launch();
        Listen();
    }
    /// Again after each restart, which makes a new manager.
    void Listen() {
        // The manager is passed along with each handler, and told collects successes and failures
        // in one list, so that their order can be checked too.
        ExchangeManager::OnExchangeSuccess.Add(&Exchange(),
                                               [this](const std::string& text) { told.push_back(text); });
        ExchangeManager::OnExchangeFail.Add(&Exchange(), [this] { told.push_back("failed"); });
    }
    static ExchangeManager& Exchange() { return **ExchangeManager::instance; }

    /// Plays the points service by hand: one notice, this record, and this verdict on it.
    void Deliver(const std::string& record, const std::string& verdict = "1") {
        Java::StandIns()
            ->Class(Omni::AndroidBridge::kClass)
            .Method("getOrderData")
            .Method("updateOrderState");
        Answer("CoreManager", "IntegralOutOrderIdCallBack", "some order");
        Answer("CoreManager", "GetIntegralDataCallBack", "4#" + record);
        Answer("CoreManager", "GetIntegralDataCallBack", "6#" + verdict);
    }
    /// What the exchange's result dialog says, while it is shown.
    static std::string Result() {
        // Checked first because there may be no dialog in the scene to look into.
        if (!*ConfirmView::isShowing) return {};
        return The<ConfirmView>().Owner().FindChild("Panel/Info")->GetComponent<Text>()->GetText();
    }
    void Buy(std::string_view product) {
        Tap("Buy_" + std::string(product));
        // The SDK's answers arrive over several frames, and the purchase is credited only after
        // them.
        RunFrames(4);
    }

    std::vector<std::string> told;
};

TEST_F(ExchangeTest, AnOrderIsPlacedCreditedAndSpentAndTheRestIsKept) {
    Tap("WheelButton");
    RunSeconds(0.5f);
    Tap("EnergySpin");
    EXPECT_THAT(TakeCalls("openNewIntegralActivity"), ElementsAre(R"(["[{\"id\":\"102\",\"buy\":\"1\"}]"])"));
    Buy("gun_power");
    EXPECT_THAT(told, ElementsAre("Power spin X1\n"));
    Tap("Continue");
    // Lets the wheel finish. The unit just bought pays for this spin, so none of it is left after
    // the restart below.
    RunSeconds(6);
    EXPECT_NE(The<InputController>().BulletType, BulletType::RAYCAST);

    // This unit is bought from the shop with no button waiting for it, so it must still be there
    // after the restart.
    Exchange().OpenExhcnageShop();
    RunFrames();
    Buy("skip");
    Restart();
    Launch();
    EXPECT_EQ(Exchange().product_gunPower.chanceAmount(), 0);
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
}

TEST_F(ExchangeTest, APurchaseKilledAtAnyFrameIsCreditedOnceOrStillOwed) {
    Tap("WheelButton");
    RunSeconds(0.5f);
    Tap("EnergySpin");
    InputFeed::Press(LocateButton("Buy_gun_power"));
    RunFrames(2);
    InputFeed::Release();
    // Frames that leave the same disk behind make the same kill.
    std::map<Disk, int> disks;
    for (int frame = 0; frame <= 30; ++frame) {
        // The map is keyed by the disk's contents, and emplace keeps the first entry, so each
        // distinct disk is tried once, under the earliest frame that left it.
        disks.emplace(TakeDisk(), frame);
        RunFrames();
    }
    // Guards the test itself: with fewer distinct disks, the kills would not fall between the
    // steps of the purchase.
    EXPECT_GE(disks.size(), 3u);

    for (const auto& [disk, frame] : disks) {
        SCOPED_TRACE(testing::Message() << "killed " << frame << " frames after Buy");
        RestartOn(disk, 3);
        // Two bounds hold at every moment: no more is credited than was spent, and whatever is
        // spent but not yet credited is still owed. For an item costing 40, credited 0 with 40
        // owed is fine, but credited 0 with nothing owed would be a loss.
        const auto [spent, owed] = SpentAndOwed();
        EXPECT_LE(Credited(), spent);
        EXPECT_GE(Credited() + owed, spent);

        // The next purchase brings in whatever was owed, and nothing twice.
        Exchange().OpenExhcnageShop();
        RunFrames();
        Buy("skip");
        RunFrames(6);
        EXPECT_EQ(SpentAndOwed(), std::pair(Credited(), 0));
    }
}

TEST_F(ExchangeTest, AnOrderCreditedByAGameKilledBeforeItsConfirmationIsNotCreditedAgain) {
    Java::StandIns()->Class(Omni::AndroidBridge::kClass).Method("getOrderData").Method("updateOrderState");
    Answer("CoreManager", "IntegralOutOrderIdCallBack", "some order");
    Answer("CoreManager", "GetIntegralDataCallBack",
           R"(4#{"orderList": [{"productId": "103", "outOrderId": "a", "num": "1"}]})");
    // The record has been credited but no verdict has come, so the disk holds the unit together
    // with a note that the order is unconfirmed.
    RestartOn(TakeDisk(), 3);
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);

    // The platform, never having heard a confirmation, lists order a as lost. The note must stop a
    // second credit, while the new order b in the same answer is credited in full.
    Deliver(R"({"orderList": [{"productId": "104", "outOrderId": "b", "num": "2"}],
                "lostOrderList": [{"productId": "103", "outOrderId": "a", "num": "1"}]})");
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
    EXPECT_EQ(Exchange().product_common_skin.chanceAmount(), 2);
}

// The platform confirmed the old order, but the game was killed before it heard so; or the note is damaged.
TEST_F(ExchangeTest, AnOrderJustPlacedIsCreditedOnceThoughAnOldOneOfItsIdWasLeftUnconfirmed) {
    // One intact note about an order with the same id, one cut off in the middle, and one that is
    // valid JSON of the wrong shape.
    for (const auto& [note, damaged] :
         {std::pair{R"([["ab", "103"]])", false}, {R"([["ab")", true}, {R"({"ab": 103})", true}}) {
        SCOPED_TRACE(note);
        Preferences::SetString("ExchangeUnconfirmedOrders", note);
        // Each pass must start from zero, since the units of the pass before are on the disk too.
        ExchangeManager::SetProductAmount("skip", 0);
        RestartOn(TakeDisk(), 3);
        if (damaged) {
            EXPECT_THAT(errors.Take(),
                        ElementsAre(testing::HasSubstr("preferences.json: ExchangeUnconfirmedOrders")));
        }
        Java::StandIns()
            ->Class(Omni::AndroidBridge::kClass)
            .Method("getOrderData")
            .Method("updateOrderState");
        // The same order comes twice. One unit in all is right: none would mean that the old note
        // swallowed the new order, and two that the repeat was credited as well.
        for (int delivery = 0; delivery < 2; ++delivery) {
            Answer("CoreManager", "IntegralOutOrderIdCallBack", "ab");
            Answer("CoreManager", "GetIntegralDataCallBack",
                   R"(4#{"orderList": [{"productId": "103", "outOrderId": "ab", "num": "1"}]})");
            Answer("CoreManager", "GetIntegralDataCallBack", "6#1");
        }
        EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
        EXPECT_FALSE(Preferences::Has("ExchangeUnconfirmedOrders"));
    }
}

TEST_F(ExchangeTest, AnAccountsImpossibleCountsAreReadAsNoneAndNoCostOverflowsTheBalance) {
    // Read as they stand, these counts would overflow: one more order does not fit after
    // 2147483647. Taken as none, the account starts afresh, and one purchase leaves 40 spent and
    // one order placed.
    RestartOn(
        {{"desktop-sdk.json", R"({"spent": -2147483648, "ordersPlaced": 2147483647, "unconfirmed": []})"}},
        3);
    Tap("WheelButton");
    RunSeconds(0.5f);
    Tap("EnergySpin");
    Buy("gun_power");
    EXPECT_EQ(SpentAndOwed(), std::pair(40, 0));
    EXPECT_EQ(Exchange().product_gunPower.chanceAmount(), 1);
    EXPECT_EQ(Json::Parse(StoredFile::Read(UserFolderPath() / "desktop-sdk.json").value()).At("ordersPlaced"),
              Json(1));

    // The largest count makes the cost overflow an int, and the negative ones would make it a
    // gain. In all these cases the product must not be for sale.
    for (const int count : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
        Exchange().AutoExchange(&Exchange().product_skip, count);
        RunFrames();
        EXPECT_FALSE(CanTap("Buy_skip")) << count;
        Tap("SdkPicker/Close");
    }

    // Here the amount spent is possible in itself but leaves no balance, so even a single unit
    // cannot be bought.
    RestartOn({{"desktop-sdk.json", R"({"spent": 2147483647, "ordersPlaced": -1, "unconfirmed": []})"}}, 3);
    Exchange().OpenExhcnageShop();
    RunFrames();
    EXPECT_FALSE(CanTap("Buy_skip"));
}

TEST_F(ExchangeTest, AButtonWhoseScreenHasGoneIsNotPressedByALaterPurchase) {
    Tap("WheelButton");
    RunSeconds(0.5f);
    Tap("EnergySpin");
    Tap("SdkPicker/Close");
    Tap("NoThanks");
    RunSeconds(1);
    Tap("ExchangeButton");
    Tap("Exchange");
    Buy("gun_power");
    Tap("Continue");
    // The wheel that first asked for this product is closed. Had its button been pressed by the
    // purchase after all, a spin would have used the unit up and left 0.
    EXPECT_EQ(Exchange().product_gunPower.chanceAmount(), 1);
}

TEST_F(ExchangeTest, SpareNoAdsUnitsBecomeEpicVouchersAndBadOrdersAreSkipped) {
    std::vector<std::string> steps;
    const Log::Listener listener([&](Severity, std::string_view line) {
        // 42 characters are exactly the length of "Integral exchangeOrders.lostOrderList 111 ", so
        // whatever a line says after that is cut off.
        if (line.starts_with("Integral exchangeOrders")) steps.emplace_back(line.substr(0, 42));
    });
    // One unit of 101 is enough, so two of the three turn into epic vouchers and join the five
    // ordered: 7. The counts "lots" and -4 are skipped, which leaves the two level skips from the
    // lost orders.
    Deliver(R"({"orderList": [{"productId": "101", "num": "3"}, {"productId": "103", "num": "lots"},
                              {"productId": "103", "num": "-4"}, {"productId": "105", "num": "5"}],
                "lostOrderList": [{"productId": "103", "num": "2"}]})");
    // One answer, one result dialog with every line.
    EXPECT_THAT(told, ElementsAre("No ads X3\nEpic voucher X7\nLevel skip X2\n"));
    EXPECT_EQ(Result(), "No ads X3\nEpic voucher X7\nLevel skip X2");
    EXPECT_TRUE(ExchangeManager::HadNoAds());
    EXPECT_EQ(Exchange().product_epic_skin.chanceAmount(), 7);
    EXPECT_THAT(TakeCalls("closeAd"), testing::Contains(R"(["banner"])"));
    EXPECT_THAT(steps, ElementsAre(testing::StartsWith("Integral exchangeOrders lostOrderList"),
                                   "Integral exchangeOrders.orderList 222 ",
                                   "Integral exchangeOrders.lostOrderList 111 "));
}

TEST_F(ExchangeTest, WhatIsMalformedRefusedOrRepeatedCreditsNothing) {
    const std::string order = R"({"orderList": [{"productId": "103", "outOrderId": "a", "num": "1"}]})";
    // None of these may even report a failure. The last one shows that an answer about an order is
    // ignored when it has no orderList, although its lost order is well formed.
    for (const char* junk :
         {"", "[1", "7", R"({"orderList": 3})", R"({"lostOrderList": [{"productId": "103", "num": "1"}]})"})
        Deliver(junk);
    for (const char* junk : {"", "#", "x#1", "7#1", "99999999999999#1"})
        Answer("CoreManager", "GetIntegralDataCallBack", junk);
    EXPECT_TRUE(told.empty());

    // A refused confirmation is reported as a failure and credits nothing, yet it must not use the
    // order up: the same order is credited when it is delivered again below.
    Deliver(order, "0");
    EXPECT_THAT(errors.Take(), ElementsAre("Integral updateOrderState ==== 0"));
    Deliver(R"({"orderList": [{"productId": "unknown", "num": "1"}, null]})");
    Deliver(order);
    Deliver(order);
    // One answer that lists an order twice, in one list or in both.
    const std::string twice = R"({"productId": "103", "outOrderId": "b", "num": "1"})";
    // Order b stands three times in this answer and counts once. With the one unit of order a,
    // that makes 2 in all.
    Deliver(fmt::format(R"({{"orderList": [{0}, {0}], "lostOrderList": [{0}]}})", twice));
    EXPECT_THAT(told, ElementsAre("failed", "failed", "Level skip X1\n", "failed", "Level skip X1\n"));
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 2);
}

// Unlike the answer about an order, which needs its order, one to a request for lost orders is about those.
TEST_F(ExchangeTest, LostOrdersAskedForAreCreditedOnceAndConfirmedThoughNoOrderIsListed) {
    // One that a game killed before its confirmation has credited already is confirmed only.
    Preferences::SetString("ExchangeUnconfirmedOrders", R"([["c", "104"]])");
    Preferences::Save();
    RestartOn(TakeDisk(), 3);
    Listen();
    Java::StandIns()
        ->Class(Omni::AndroidBridge::kClass)
        .Method("getLostOrderData")
        .Method("updateOrderState");
    const auto askAndAnswer = [this](const std::string& lost) {
        // The request comes first in each round, and the answer starts with 5 instead of 4, which
        // marks it as one about lost orders.
        Exchange().ResetLostOrder();
        Answer("CoreManager", "GetIntegralDataCallBack",
               R"(5#{"code": "200", "orderList": [], "lostOrderList": )" + lost + "}");
        Answer("CoreManager", "GetIntegralDataCallBack", "6#1");
    };
    const std::string lost = R"([{"productId": "103", "outOrderId": "a", "num": "1"},
                                 {"productId": "104", "outOrderId": "b", "num": "2"}])";
    // The same list is answered twice, as if the platform had not yet taken note of the
    // confirmation. The second round must neither credit nor confirm again.
    for (int asked = 0; asked < 2; ++asked) askAndAnswer(lost);
    askAndAnswer("[]");
    EXPECT_EQ(TakeCalls("updateOrderState").size(), 1u);
    EXPECT_THAT(told, ElementsAre("Level skip X1\nCommon voucher X2\n"));
    EXPECT_EQ(Exchange().product_skip.chanceAmount(), 1);
    EXPECT_EQ(Exchange().product_common_skin.chanceAmount(), 2);

    // Order c is in the note as credited already. It is confirmed once more, which clears the
    // note, but adds no voucher and no message.
    askAndAnswer(R"([{"productId": "104", "outOrderId": "c", "num": "1"}])");
    EXPECT_EQ(TakeCalls("updateOrderState").size(), 1u);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(Exchange().product_common_skin.chanceAmount(), 2);
    EXPECT_FALSE(Preferences::Has("ExchangeUnconfirmedOrders"));
}

TEST_F(ExchangeTest, APlatformsIdCannotChangeTheRequest) {
    // Pasted into the request as it is, this id would close its own string and add a buy count of
    // 99.
    Exchange().product_skip.productId = R"(1","buy":"99)";
    Exchange().AutoExchange(&Exchange().product_skip, 1);
    // Parsed twice because the request is a JSON text carried as a string inside the JSON list of
    // the call's arguments.
    const Json request =
        Json::Parse(Json::Parse(TakeCalls("openNewIntegralActivity").at(0)).AsArray()[0].AsString());
    EXPECT_EQ(request.AsArray()[0].At("buy"), Json("1"));
}

}  // namespace
}  // namespace kavrel
