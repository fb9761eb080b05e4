#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zidu {

class Localization;

// A reminder that is scheduled whenever the player leaves.
struct ZiduDefaultNotificationData {
    // A text that the table lacks stays as it was.
    void RefreshValues(const Localization& table);

    // Days from the pause, and between repeats.
    int NotificationDay = 0;
    std::string TitleKey;
    std::string TitleValue;
    std::string BodyKey;
    std::string BodyValue;
    bool repeat = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ZiduDefaultNotificationData, NotificationDay,
                                                TitleKey, TitleValue, BodyKey, BodyValue, repeat)
};

struct NotificationConfig {
    // Gives every entry the texts of the selected locale.
    void LoadNotificationValues();

    // For trying them out: also schedules the entries one minute apart.
    bool isSet30SecondTestNotification = false;
    std::vector<ZiduDefaultNotificationData> notificationData;
};

// Read under the keys that the asset was shipped with, "isSet30SeccondTestNotification" and
// "notificationDatas"; either may be left out.
void from_json(const nlohmann::json& json, NotificationConfig& config);

}  // namespace zidu
