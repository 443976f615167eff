/*
 * Schedules notifications by translating the kit's Notification into the platform's own form and
 * sending it on one channel. Both Schedule overloads here end in the header's, which passes the
 * notification to whatever Center gives. That is an AndroidNotificationCenter, whose constructor
 * registers the channel before Register can send to it. Ids are numbers on the platform's side and
 * text on the kit's, so Register and Cancel convert between them.
 */
#include "kit/phone/NotificationCenter.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/phone/LocalNotifications.h"

namespace kavrel::Lanthorn {
namespace {

// Registration and sending must use the same id, because Android does not show a notification
// whose channel is unknown.
constexpr const char* kChannel = "default";
// An app cannot raise the importance of a channel that a phone already has, so a higher value
// would reach only new installs.
constexpr int kHighImportance = 4;

}  // namespace

std::string Notification::ToString() const {
    return Format("Notification (title = \"{0}\", subtitle = \"{1}\", text = \"{2}\", small icon = \"{3}\", "
                  "large icon = \"{4}\", "
                  "trigger = {5}, repeate every day = {6})",
                  title, subTitle, text, smallIcon, largeIcon, triggerAt, repeatEveryDay);
}

AndroidNotificationCenter::AndroidNotificationCenter() {
    LocalNotifications::RegisterChannel({.id = kChannel,
                                         .name = "Default Channel",
                                         .description = "Generic notifications",
                                         .importance = kHighImportance});
}

std::string AndroidNotificationCenter::Register(const Notification& notification) {
    // The repeat interval is one day or a zero span, counted from `fireTime`.
    const LocalNotification local{.title = notification.title,
                                  .text = notification.text,
                                  .smallIcon = notification.smallIcon,
                                  .largeIcon = notification.largeIcon,
                                  .fireTime = notification.triggerAt,
                                  .repeatInterval = TimeSpan::FromDays(notification.repeatEveryDay ? 1 : 0),
                                  .cancelsWhenTapped = true};
    return std::to_string(LocalNotifications::Send(local, kChannel));
}

void AndroidNotificationCenter::Cancel(std::string_view scheduleID) {
    // An id that is not a number, such as the editor's "dummy_notif", cancels nothing and is
    // logged.
    if (const std::optional<int> id = ParseNumber<int>(scheduleID)) return LocalNotifications::Cancel(*id);
    Log::Error(
        "[MOBILE NOTIFICATIONS] Cannot parse notification ID \"{0}\" for cancellation : it is not an int.",
        scheduleID);
}

void AndroidNotificationCenter::CancelAll() { LocalNotifications::CancelAll(); }

void EditorNotificationCenter::RequestAuthorization(const OnAuthorizationResponse& callback) {
    Log::Info("[MOBILE NOTIFICATIONS] Requesting user authorization.");
    // Answers before returning, so the callback must be ready to run inside the request.
    callback(true);
}

std::string NotificationCenter::Schedule(std::string title, std::string text, std::string androidSmallIconID,
                                         DateTime triggerAt, bool repeatEveryDay) {
    // The subtitle and the large icon stay empty; a caller who wants them fills a Notification
    // instead.
    return Schedule({.title = std::move(title),
                     .text = std::move(text),
                     .smallIcon = std::move(androidSmallIconID),
                     .triggerAt = triggerAt,
                     .repeatEveryDay = repeatEveryDay});
}

std::string NotificationCenter::Schedule(std::string title, std::string text, std::string androidSmallIconID,
                                         TimeSpan triggerIn, bool repeatEveryDay) {
    // The delay becomes a fixed moment here: 2 hours asked for at 10:00 gives 12:00.
    return Schedule(std::move(title), std::move(text), std::move(androidSmallIconID),
                    Calendar::Now() + triggerIn, repeatEveryDay);
}

// The one place that names an implementation. Callers see only the interface.
INotificationCenter& NotificationCenter::Center() {
    static WorldLocal<AndroidNotificationCenter> notificationCenter;
    return *notificationCenter;
}

}  // namespace kavrel::Lanthorn
