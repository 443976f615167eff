#pragma once

#include <array>
#include <optional>

#include "framework/states/NGameManager.h"
#include "platform/base/DateTime.h"

namespace kavrel {

enum class NotificationRequirement {
    NONE,
    DAILY_SPIN,
    INCOME,
    CAN_BUY_LEGENDARY,
    THREE_LEVEL_LEFT_UNTIL_SKIN
};

struct NotificationInfo {
    std::string_view Key;
    NotificationRequirement Requirement = NotificationRequirement::NONE;

    bool operator==(const NotificationInfo&) const = default;
};

/// Plans a notification a day as the player leaves, and cancels them all when they are back. It does nothing
/// without both the tuned switch and the player's consent.
class NotificationManager final : public Component {
public:
    /// Day 1 is the next time that the clock shows the send time.
    static DateTime GetNextNotificationDate(int day);
    /// One that is not scheduled yet and will be true on that day, if there is any.
    static std::optional<NotificationInfo> GetDayNotification(
        const std::vector<NotificationInfo>& scheduledNotifications, int day);

private:
    void Wake() override;
    void OnApplicationPause(bool paused) override;
    static void Plan();
};

/// On the view that asks for the player's consent.
class NotificationScreen final : public Component {
public:
    static void Describe(Type<NotificationScreen>& type);

    enum class NotificationAuthType { INCOME, DAILY_SPIN, BOTH };
    /// The screen's text for each reason to ask. Nothing reads it: the screen always asks about both.
    static constexpr std::array<std::string_view, 3> NOTIFICATION_KEY = {
        "notif_auth_offline_income", "notif_auth_daily_spin", "notif_auth_offline_income_daily_spin"};

    /// Does nothing. The screen comes up with the UI event "ShowNotificationScreen".
    void Show(NotificationAuthType /*authType*/) {}
    void Accept();
    void Deny();

private:
    void Wake() override;
    void OnLobby(NEGameState newState, NEGameState oldState);
};

}  // namespace kavrel
