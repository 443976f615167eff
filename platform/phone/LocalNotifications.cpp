/*
 * Keeps a schedule of notifications in memory, fires those that are due at the start of a frame
 * and saves the schedule on suspension. Changes to it set `m_changed`, without which nothing is
 * written. Channels are not saved, so each run must register them before it sends.
 */
#include "platform/phone/LocalNotifications.h"

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"

namespace kavrel {
namespace {

std::filesystem::path SchedulePath() { return UserFolder::Path() / "notifications.json"; }

}  // namespace

void LocalNotification::Describe(Type<LocalNotification>& type) {
    using Self = LocalNotification;
    // The interval passes through as whole seconds, so a fraction of one is lost.
    type.Field("id", &Self::id)
        .Field("channel", &Self::channel)
        .Field("title", &Self::title)
        .Field("text", &Self::text)
        .Field("smallIcon", &Self::smallIcon)
        .Field("largeIcon", &Self::largeIcon)
        .Field("fireTime", &Self::fireTime)
        .Field("cancelsWhenTapped", &Self::cancelsWhenTapped)
        .Property(
            "repeatSeconds", [](Self& self) { return ToInt(self.repeatInterval.TotalSeconds()); },
            [](Self& self, int seconds) { self.repeatInterval = TimeSpan::FromSeconds(seconds); });
}

LocalNotifications::LocalNotifications() : m_file(SchedulePath()) {
    // When nothing can be loaded, the schedule starts empty.
    m_scheduled = m_file
                      .Load([](const std::string& text) {
                          return FromJson<std::vector<LocalNotification>>(Json::Parse(text));
                      })
                      .value_or(std::vector<LocalNotification>());
    // Numbering resumes after the highest saved id, so new notifications do not clash with those
    // from an earlier run.
    for (const LocalNotification& notification : m_scheduled) m_lastId = std::max(m_lastId, notification.id);
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering an id again replaces the old channel.
    std::erase_if(Service().m_channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
    Service().m_channels.push_back(std::move(channel));
}

int LocalNotifications::Send(LocalNotification notification, std::string_view channel) {
    LocalNotifications& service = Service();
    if (!std::ranges::count(service.m_channels, channel, &NotificationChannel::id)) {
        throw std::invalid_argument(fmt::format("There is no notification channel \"{}\"", channel));
    }
    // Ids run from 1 to the largest int and then start at 1 again, without overflowing: 7 is
    // followed by 8, and 2147483647 by 1.
    notification.id = service.m_lastId = service.m_lastId % std::numeric_limits<int>::max() + 1;
    notification.channel = channel;
    service.m_scheduled.push_back(std::move(notification));
    service.m_changed = true;
    return service.m_lastId;
}

void LocalNotifications::Cancel(int id) {
    // `|=` keeps an earlier unsaved change when this call finds nothing to remove.
    Service().m_changed |=
        std::erase_if(Service().m_scheduled, [id](const auto& one) { return one.id == id; }) > 0;
}

void LocalNotifications::CancelAll() {
    Service().m_changed |= !Service().m_scheduled.empty();
    Service().m_scheduled.clear();
}

void LocalNotifications::BeginFrame() {
    if (m_scheduled.empty()) return;
    // Read once, so that firing and removal below agree on what is due.
    const DateTime now = Calendar::Now();
    for (LocalNotification& notification : m_scheduled) {
        if (notification.fireTime <= now) Fire(notification, now);
    }
    // `Fire` has moved repeating notifications past `now`, so this removes the ones that fire
    // once.
    std::erase_if(m_scheduled, [&](const LocalNotification& one) { return one.fireTime <= now; });
}

void LocalNotifications::Fire(LocalNotification& notification, DateTime now) {
    Log::Info("Notification \"{}\": {}", notification.title, notification.text);
    m_changed = true;
    if (const int64_t interval = notification.repeatInterval.milliseconds; interval > 0) {
        // Keeps to the original rhythm and fires once for all the rounds missed. Due at 10:00,
        // hourly, and seen at 12:20, it is 140 minutes late; the remainder is 20, so the next time
        // is 40 minutes on, at 13:00.
        notification.fireTime =
            now + TimeSpan{interval - (now - notification.fireTime).milliseconds % interval};
    }
}

void LocalNotifications::Suspend() {
    if (!m_changed) return;
    // A write that fails is tried again at the next suspension.
    m_changed = !m_file.WriteMade([this] { return ToJson(m_scheduled).Dump(); });
}

}  // namespace kavrel
