#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/clock.h"
#include "platform/engine/event.h"

namespace zidu {

// Scheduling uses the title, the body and the badge only.
struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    int badge = 0;
    std::map<std::string, std::string> userInfo;
    std::string categoryId;
};

// One that the device has delivered.
struct Notification {
    std::string id;
    std::string actionId;
    NotificationContent content;
    bool isAppInForeground = false;
    bool isOpened = false;
};

// Ask the registry whether it is there. Scheduling does nothing while notifications are disabled,
// and every start and resume cancels all that are pending. Scheduling answers the new one's id,
// empty when none was scheduled, for whoever replaces theirs later.
class IZiduNotificationService {
public:
    virtual ~IZiduNotificationService() = default;

    virtual std::string ScheduleLocalNotification(LocalTime dateTime,
                                                  const NotificationContent& content) = 0;
    virtual std::string ScheduleLocalNotification(Seconds delay, const NotificationContent& content,
                                                  bool isRepeat = false) = 0;
    virtual void CancelPendingLocalNotification(std::string_view ID) = 0;
    virtual void CancelAllPendingLocalNotifications() = 0;
    virtual void ClearAllDeliveredNotifications() = 0;

    virtual bool GetNotificationEnablingState() const = 0;
    virtual bool IsInitialized() const = 0;

    Event<const Notification&> localNotificationOpened;
    // The device's token for remote pushes, when the platform gives one.
    Event<const std::string&> pushTokenReceived;
};

}  // namespace zidu
