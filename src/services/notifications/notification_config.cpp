/*
 * Reads the reminders from JSON and fills their texts from the localization table by key.
 */
#include "services/notifications/notification_config.h"

#include "platform/ui/localization.h"

namespace zidu {

void ZiduDefaultNotificationData::RefreshValues(const Localization& table) {
    // After a change of locale, a key that the new table lacks keeps the text of the previous
    // locale.
    const auto refresh = [&table](const std::string& key, std::string& value) {
        if (table.HasText(key)) {
            value = table.Text(key).toStdString();
        }
    };
    refresh(TitleKey, TitleValue);
    refresh(BodyKey, BodyValue);
}

void NotificationConfig::LoadNotificationValues() {
    for (ZiduDefaultNotificationData& entry : notificationData) {
        entry.RefreshValues(Localization::instance());
    }
}

void from_json(const nlohmann::json& json, NotificationConfig& config) {
    config.isSet30SecondTestNotification =
        json.value("isSet30SeccondTestNotification", config.isSet30SecondTestNotification);
    // The current value serves as the default, so a missing key changes nothing, while a value of
    // the wrong type throws.
    config.notificationData = json.value("notificationDatas", config.notificationData);
}

}  // namespace zidu
