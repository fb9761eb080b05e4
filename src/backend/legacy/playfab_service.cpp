/*
 * Subscribes to push tokens at construction and writes each one to a field and to the entity
 * holding Playfab.
 */
#include "backend/legacy/playfab_service.h"

#include "backend/legacy/legacy_components.h"
#include "shell/dovrek_app.h"
#include "shell/services/notification_service.h"

namespace zidu::legacy {

PlayfabService::PlayfabService() {
    if (auto* notifications = DovrekApp::Services().Get<IDovrekNotificationService>()) {
        notifications->PushTokenReceived.Subscribe(
            *this, [this](const std::string& token) { OnPushTokenReceived(token); });
    }
}

void PlayfabService::OnPushTokenReceived(const std::string& token) {
    PushNotificationToken = token;
    // With no holder yet, only the field changes; otherwise Replace puts the new token over any
    // earlier one.
    if (const CoreEntity account = worlds_.core.Holder<Playfab>()) {
        account.Replace<legacy::PushNotificationToken>(token);
    }
}

}  // namespace zidu::legacy
