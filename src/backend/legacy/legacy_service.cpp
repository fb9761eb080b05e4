/*
 * Passes push tokens from the notification service to a field of the service and to the account
 * entity.
 */
#include "backend/legacy/legacy_service.h"

#include "backend/legacy/legacy_components.h"
#include "shell/services/notification_service.h"
#include "shell/zidu_app.h"

namespace zidu::legacy {

LegacyService::LegacyService() {
    if (auto* notifications = ZiduApp::Services().Get<IZiduNotificationService>()) {
        notifications->pushTokenReceived.Subscribe(
            *this, [this](const std::string& token) { OnPushTokenReceived(token); });
    }
}

void LegacyService::OnPushTokenReceived(const std::string& token) {
    // Stored before the account is looked up, so a token that arrives early is not lost; a newer
    // one overwrites it.
    pushNotificationToken = token;
    if (const CoreEntity account = worlds_.core.Holder<Legacy>()) {
        account.Replace<legacy::PushNotificationToken>(token);
    }
}

}  // namespace zidu::legacy
