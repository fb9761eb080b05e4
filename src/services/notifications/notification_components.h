#pragma once

#include "shell/component.h"
#include "shell/services/notification_service.h"

namespace zidu {

// One that was delivered, on an entity of its own with the two flags below.
struct LocalNotification : CoreComponent<> {
    Notification value;
};
// It launched the application.
struct NotificationOpened : CoreComponent<> {};
// It arrived while the application was in the foreground.
struct AppForeground : CoreComponent<> {};

// Cleared and raised again after each start and resume, once the main scene is there.
struct SetNotification : CoreComponent<Unique> {};

}  // namespace zidu
