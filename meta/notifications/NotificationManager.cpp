/*
 * Plans local notifications as the game is about to pause and cancels them when it is resumed, in
 * both cases only if the tuned switch and the saved consent are on. Plan asks GetDayNotification
 * for one entry per coming day until none is left, then repeats that list over a fixed number of
 * days. NotificationScreen obtains the consent and counts the games played since it last asked.
 */
#include "meta/notifications/NotificationManager.h"

#include "framework/save/SaveManager.h"
#include "framework/text/I18n.h"
#include "kit/phone/NotificationCenter.h"
#include "meta/notifications/WeightedPool.h"
#include "meta/settings/GameSettings.h"
#include "meta/skins/SkinUnlocker.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/wheel/BulletWheelUI.h"
#include "platform/scene/Type.h"
#include "platform/ui/UiView.h"
#include "tuning/Dosage.h"

namespace kavrel {

namespace {

using enum NotificationRequirement;
using Lanthorn::NotificationCenter;

constexpr int kDaysPlanned = 50;
constexpr float kIncomeWorthTelling = 500;

// In the order of Dosage::NotificationWeights.
constexpr NotificationInfo NOTIFICATIONS[] = {
    {"notif_hey_hero"},
    {"notif_big_waves"},
    {"notif_daily_spin_1", DAILY_SPIN},
    {"notif_daily_spin_2", DAILY_SPIN},
    {"notif_offline_earning", INCOME},
    {"notif_legendary_skin", CAN_BUY_LEGENDARY},
    {"notif_three_levels_skin", THREE_LEVEL_LEFT_UNTIL_SKIN},
    {"notif_skins_available"},
    {"notif_skins_theme"},
};

bool IsOn() { return Dosage::EnableNotifications && MainSaveData().HasNotificationsEnabled; }

// Judges the requirement for the moment of delivery, not for now: a spin that is free by
// tomorrow's send time already counts for tomorrow. The legendary skin and the three levels do not
// use the date and go by the present save.
bool Holds(NotificationRequirement requirement, DateTime when) {
    switch (requirement) {
        case DAILY_SPIN:
            // The margin lets through a spin that comes free shortly after delivery: two minutes
            // later still counts, three do not.
            return Dosage::DailyWheelSpin &&
                   BulletWheelUI::GetTimeUntilNextFreeSpin(when) < TimeSpan::FromMinutes(3);
        case INCOME: return UpgradeManager::GetOfflineEarningAmount(when) > kIncomeWorthTelling;
        case CAN_BUY_LEGENDARY:
            return MainSaveData().Inventory.GetMoney(SingletonHelper::Get<GameSettings>()->ZombieCurrency) >=
                   Dosage::LegendarySkinPrice.GetValue();
        case THREE_LEVEL_LEFT_UNTIL_SKIN:
            return Dosage::EnableSkins &&
                   SingletonHelper::Get<SkinUnlocker>()->GetRemainingGamesNeeded() == 3;
        // Entries without a requirement fit any day.
        default: return true;
    }
}

}  // namespace

DateTime NotificationManager::GetNextNotificationDate(int day) {
    const DateTime now = Calendar::Now();
    const TimeSpan sendTime =
        TimeSpan::FromMinutes(Dosage::NotificationSendHour * 60.0 + Dosage::NotificationSendMinute);
    // With a send time of 18:30, day 1 is today at 17:00 but tomorrow at 19:00. Exactly 18:30
    // counts as passed.
    return now.Date() + sendTime + TimeSpan::FromDays(now.TimeOfDay() < sendTime ? day - 1 : day);
}

// Pools the table entries that are not in the list yet and hold on that day, then draws one by
// weight. With no candidate the pool is empty and the result is nullopt, which ends the loop in
// Plan.
std::optional<NotificationInfo> NotificationManager::GetDayNotification(
    const std::vector<NotificationInfo>& scheduledNotifications, int day) {
    WeightedPool<NotificationInfo> pool;
    for (int i = 0; i < std::ssize(NOTIFICATIONS); ++i) {
        const NotificationInfo& info = NOTIFICATIONS[i];
        if (std::ranges::count(scheduledNotifications, info) ||
            !Holds(info.Requirement, GetNextNotificationDate(day)))
            continue;
        pool.Add(info, Dosage::NotificationWeights.GetValue(i));
    }
    return pool.PickRandom();
}

void NotificationManager::Wake() {
    SingletonHelper::Get<SaveManager>()->OnAboutToPause.Add(this, &Plan);
    // Runs the resume path once at launch, to cancel what an earlier session had planned.
    OnApplicationPause(false);
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!paused && IsOn()) NotificationCenter::CancelALl();
}

void NotificationManager::Plan() {
    if (!IsOn()) return;
    // Clears the previous plan first, so that pausing repeatedly does not pile up notifications.
    NotificationCenter::CancelALl();
    std::vector<NotificationInfo> plan;
    // The entry at index 0 belongs to day 1, hence the size plus one. Each pick is excluded from
    // the next draw, so the loop ends after at most one round per table entry.
    while (const auto next = GetDayNotification(plan, static_cast<int>(plan.size()) + 1))
        plan.push_back(*next);
    // A short plan starts over: with four entries, i = 4 takes entry 0 again for day 5. The check
    // for an empty plan also keeps the modulo from dividing by zero.
    for (int i = 0; i < kDaysPlanned && !plan.empty(); ++i) {
        NotificationCenter::Schedule("Kavrel", I18n::GetString(plan[i % plan.size()].Key), "notif_small",
                                     GetNextNotificationDate(i + 1) - Calendar::Now(), false);
    }
}

void NotificationScreen::Describe(Type<NotificationScreen>& type) {
    type.Method("Accept", &NotificationScreen::Accept).Method("Deny", &NotificationScreen::Deny);
}

void NotificationScreen::Wake() {
    SingletonHelper::InitSingleton<NotificationScreen>(this);
    SingletonHelper::Get<NGameManager>()->RegisterOnEnterState(NEGameState::LOBBY,
                                                               {this, &NotificationScreen::OnLobby});
}

// A win always counts, a defeat only below the threshold. With a threshold of 5, a defeat at 5
// leaves 5, while a win makes it 6. Coming from any other state counts nothing.
void NotificationScreen::OnLobby(NEGameState, NEGameState oldState) {
    int& games = MainSaveData().GameSinceLastNotificationAsk;
    if (oldState == NEGameState::VICTORY ||
        (oldState == NEGameState::GAMEOVER && games < Dosage::GameUntilNotifReAskLobby))
        ++games;
}

void NotificationScreen::Accept() {
    Owner().GetComponent<UiView>()->Hide();
    // The answer may come after the view is hidden, so the callback touches only the save. The |=
    // means that a refusal does not take back a consent given earlier.
    NotificationCenter::RequestAuthorization(
        [](bool granted) { MainSaveData().HasNotificationsEnabled |= granted; });
}

void NotificationScreen::Deny() { Owner().GetComponent<UiView>()->Hide(); }

}  // namespace kavrel
