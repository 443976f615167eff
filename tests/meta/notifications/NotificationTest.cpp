/*
 * Pauses the game and reads which notifications are planned for the player's absence. A plan needs
 * consent, reflects the state of the save, and is withdrawn on the return. The weighted pool is
 * tested apart from the game.
 */
#include "framework/text/I18n.h"
#include "meta/notifications/WeightedPool.h"
#include "platform/phone/LocalNotifications.h"
#include "platform/ui/UiEvents.h"
#include "tests/monetization/SdkTest.h"

namespace kavrel {
namespace {

class NotificationTest : public SdkTest {
protected:
    NotificationTest() {
        Tune("EnableNotifications", true);
        Launch();
    }
    // The plan is copied before resuming, because the return empties the platform's list; that is
    // checked here on each call.
    std::vector<LocalNotification> PlanOfAPause() {
        world->SetPaused(true);
        const std::vector<LocalNotification> plan = LocalNotifications::Scheduled();
        world->SetPaused(false);
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        return plan;
    }
};

TEST_F(NotificationTest, WithConsentAPausePlansFiftyDaysOfWhatWillBeTrue) {
    EXPECT_TRUE(PlanOfAPause().empty());
    UiEvents::Send("ShowNotificationScreen");
    RunSeconds(0.5f);
    Tap("Accept");

    const auto mentionsLegendary = [](const std::vector<LocalNotification>& plan) {
        return std::ranges::count(plan, I18n::GetString("notif_legendary_skin"), &LocalNotification::text) >
               0;
    };
    const std::vector<LocalNotification> plan = PlanOfAPause();
    ASSERT_EQ(plan.size(), 50u);
    EXPECT_EQ(plan.front().fireTime, DateTime(2030, 1, 15, 12));
    // One a day at noon: January 15 plus 49 days is March 5, as 2030 has no February 29.
    EXPECT_EQ(plan.back().fireTime, DateTime(2030, 3, 5, 12));
    EXPECT_NE(plan[0].text, plan[1].text);
    EXPECT_FALSE(mentionsLegendary(plan));

    MainSaveData().Inventory.AddMoney(Assets::Load<GCurrency>("items/Coin"), 12000);
    Calendar::Advance(TimeSpan::FromHours(2));
    EXPECT_TRUE(mentionsLegendary(PlanOfAPause()));
    // The two hours moved the clock past noon, so the first notification falls on the next day.
    EXPECT_EQ(PlanOfAPause().front().fireTime, DateTime(2030, 1, 16, 12));
}

TEST_F(NotificationTest, WeightsOfNothingPlanNothing) {
    MainSaveData().HasNotificationsEnabled = true;
    // Consent is given, so an empty plan can only come from the weights.
    Tune("NotificationWeights", 0);
    EXPECT_TRUE(PlanOfAPause().empty());
}

TEST(WeightedPool, PicksInProportion) {
    WeightedPool<char> pool;
    for (const auto& [entry, weight] : {std::pair{'a', 1}, {'z', 0}, {'b', 3}, {'c', 9}})
        pool.Add(entry, weight);
    EXPECT_TRUE(pool.Remove('c'));
    std::string picks;
    for (int i = 0; i < 2000; ++i) picks += *pool.PickRandom();
    // With c removed, a holds 1 of the remaining weight of 4, so about 2000 / 4 = 500 picks. The
    // margin of 100 is some five standard deviations, and z, at weight 0, must not appear.
    EXPECT_NEAR(std::ranges::count(picks, 'a'), 500, 100);
    EXPECT_EQ(picks.find_first_of("zc"), picks.npos);
}

}  // namespace
}  // namespace kavrel
