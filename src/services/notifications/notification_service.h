/*
 * Declares the notification service, the bridge that carries its deliveries into the core world,
 * and the loading step that waits for it. The service follows the application's pauses and resumes
 * by itself once constructed.
 */
#pragma once

#include "platform/devices/notification_center.h"
#include "services/notifications/notification_config.h"
#include "shell/contexts.h"
#include "shell/services/loading.h"
#include "shell/services/notification_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// Schedules the daily reminders when the player leaves, and cancels everything when they return.
class NotificationService final : public Registered<IZiduNotificationService>,
                                  private Owner,
                                  private WorldAccess {
public:
    // Names the stored choice of the player, which counts as enabled when nothing is stored.
    static constexpr PreferenceKey PrefsKey{"NotificationIsEnable"};

    NotificationService();

    // Returns the id to cancel it by, or an empty string when notifications are disabled.
    std::string ScheduleLocalNotification(LocalTime dateTime,
                                          const NotificationContent& content) override;
    std::string ScheduleLocalNotification(Seconds delay, const NotificationContent& content,
                                          bool isRepeat = false) override;
    void CancelPendingLocalNotification(std::string_view ID) override { center_.Cancel(ID); }
    // Takes the daily reminders along with everything else that is pending.
    void CancelAllPendingLocalNotifications() override { center_.CancelAll(); }
    void ClearAllDeliveredNotifications() override { center_.ClearDelivered(); }

    bool GetNotificationEnablingState() const override { return isNotificationsEnabled_; }
    bool IsInitialized() const override { return isInitialized_; }

private:
    void OnApplicationResume();
    Task PulseSetNotification();
    void SetDailyNotification();
    void SetTestDailyNotification();
    std::string Schedule(PendingNotification notification, const NotificationContent& content);
    void OnDelivered(const PendingNotification& notification);

    NotificationCenter& center_ = NotificationCenter::instance();
    NotificationConfig dailyNotificationsConfigs_;
    // Read once at construction, so a changed preference takes effect with the next instance.
    const bool isNotificationsEnabled_;
    // Kept by the pause and resume handlers, and copied into each delivered notification.
    bool isAppForeground_ = true;
    bool isInitialized_ = false;
    // The ids scheduled by the latest pause. They let the next pause cancel just those and leave
    // the others' notifications alone.
    std::vector<std::string> dailyIds_;
    // Its own, so that a pause does not change what the game's seed deals.
    Random ids_;
};

// Turns each delivered notification into an entity of the core world.
class NotificationCallbackService : private Owner, private WorldAccess {
public:
    NotificationCallbackService();
};

// Holds up loading until the service is initialized, and finishes at once when none is registered.
class AsyncInitNotification final : public BaseAsyncTask {
public:
    Task LoadAction() override;
};

}  // namespace zidu
