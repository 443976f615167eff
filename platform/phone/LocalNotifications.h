#pragma once

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/scene/World.h"
#include "platform/storage/UserFile.h"

namespace kavrel {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool enablesLights = false;
    bool enablesVibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    static void Describe(Type<LocalNotification>& type);

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    /// Zero for one that fires once.
    TimeSpan repeatInterval;
    bool cancelsWhenTapped = false;

    // Set by the service.
    int id = 0;
    std::string channel;
};

/// The phone's notification service. On a desktop the schedule is kept in the user folder from one run to the
/// next, and a notification that falls due while the game runs is written to the log.
class LocalNotifications final : public System {
public:
    LocalNotifications();

    static void RegisterChannel(NotificationChannel channel);
    static const std::vector<NotificationChannel>& Channels() { return Service().m_channels; }
    /// Returns its id. Throws std::invalid_argument for a channel that was not registered.
    static int Send(LocalNotification notification, std::string_view channel);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<LocalNotification>& Scheduled() { return Service().m_scheduled; }

    void BeginFrame() override;
    void Suspend() override;

private:
    static LocalNotifications& Service() { return World::Get<LocalNotifications>(); }
    void Fire(LocalNotification& notification, DateTime now);

    UserFile m_file;
    std::vector<NotificationChannel> m_channels;
    std::vector<LocalNotification> m_scheduled;
    int m_lastId = 0;
    bool m_changed = false;
};

}  // namespace kavrel
