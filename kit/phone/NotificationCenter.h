/*
 * Lets the game schedule and cancel local notifications through static calls. NotificationCenter
 * holds no state and forwards to the INotificationCenter behind Center. A caller describes a
 * Notification, or uses a shorter overload of Schedule, and keeps the returned id for Cancel.
 */
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Time.h"

namespace kavrel::Lanthorn {

// `triggerAt` is the only time stored; the two `triggerIn` methods convert it to and from a delay
// by the current clock.
struct Notification {
    std::string title;
    /// Not shown on Android.
    std::string subTitle;
    std::string text;
    // Both icons are ids, passed to the platform unchanged.
    std::string smallIcon;
    std::string largeIcon;
    DateTime triggerAt;
    bool repeatEveryDay = false;

    // Shrinks from call to call, and is negative once the moment has passed.
    TimeSpan triggerIn() const { return triggerAt - Calendar::Now(); }
    void SetTriggerIn(TimeSpan span) { triggerAt = Calendar::Now() + span; }
    std::string ToString() const;
};

using OnAuthorizationResponse = Delegate<bool>;

// Callers should treat an id as opaque text, since each implementation chooses its own form.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void RequestAuthorization(const OnAuthorizationResponse& callback) = 0;
    /// Gives the id that cancels it.
    virtual std::string Register(const Notification& notification) = 0;
    virtual void Cancel(std::string_view scheduleID) = 0;
    virtual void CancelAll() = 0;
};

/// The phone's notification service, on one channel.
class AndroidNotificationCenter final : public INotificationCenter {
public:
    AndroidNotificationCenter();

    void RequestAuthorization(const OnAuthorizationResponse& callback) override { callback(true); }
    std::string Register(const Notification& notification) override;
    void Cancel(std::string_view scheduleID) override;
    void CancelAll() override;
};

/// For a host with no notification service: it grants permission, and schedules nothing.
class EditorNotificationCenter final : public INotificationCenter {
public:
    void RequestAuthorization(const OnAuthorizationResponse& callback) override;
    // Every call gives the same text, which is harmless because Cancel here ignores its id.
    std::string Register(const Notification&) override { return "dummy_notif"; }
    void Cancel(std::string_view) override {}
    void CancelAll() override {}
};

/// Local notifications, which outlast the process.
class NotificationCenter {
public:
    static void RequestAuthorization(const OnAuthorizationResponse& callback) {
        Center().RequestAuthorization(callback);
    }

    /// Each gives the id that cancels it.
    static std::string Schedule(const Notification& notification) { return Center().Register(notification); }
    // Takes the moment itself, where the next overload takes a delay from now. The type of the
    // fourth argument chooses between them.
    static std::string Schedule(std::string title, std::string text, std::string androidSmallIconID,
                                DateTime triggerAt, bool repeatEveryDay);
    static std::string Schedule(std::string title, std::string text, std::string androidSmallIconID,
                                TimeSpan triggerIn, bool repeatEveryDay);

    static void Cancel(std::string_view scheduleID) { Center().Cancel(scheduleID); }
    static void CancelALl() { Center().CancelAll(); }

private:
    // Private, so that all use goes through the static calls above.
    static INotificationCenter& Center();
};

}  // namespace kavrel::Lanthorn
