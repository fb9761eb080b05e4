/*
 * Holds the daily gift's settings and clock arithmetic, and passes requests on to the core
 * components that the gift's systems react to. The level bonus and the time to the reset are
 * worked out anew on each call, so only the id of the pending reminder is kept here.
 */
#include "progression/daily_gift/card_game_daily_gift_service.h"

#include "platform/ui/localization.h"
#include "progression/daily_gift/daily_gift_components.h"
#include "shell/config/package_config.h"
#include "shell/services/notification_service.h"
#include "shell/zidu_app.h"

namespace zidu {

static void from_json(const nlohmann::json& json, CardGameDailyGiftConfig& config) {
    json.at("MainView").get_to(config.mainView);
    json.at("resetHours").get_to(config.resetHours);
    json.at("resetMinute").get_to(config.resetMinute);
    // Hours run from 0 to 23 and minutes from 0 to 59. A missing key throws as well, in the lines
    // above.
    if (config.resetHours < 0 || config.resetHours > 23 || config.resetMinute < 0 ||
        config.resetMinute > 59) {
        throw std::invalid_argument("the reset is no time of day");
    }
}

CardGameDailyGiftService::CardGameDailyGiftService()
    : config(ConfigAssets::Load<CardGameDailyGiftConfig>("CardGameDailyGift")) {}

void CardGameDailyGiftService::SetLevel(int level) { core.Replace<CardGameDailyGiftLevel>(level); }

void CardGameDailyGiftService::RequestToActiveCardGameDailyGift() {
    core.Raise<ActiveCardGameDailyGift>();
}

int CardGameDailyGiftService::LevelBonus() const {
    const auto* level = core.Find<CardGameDailyGiftLevel>();
    // Level 5 gives 10 coins. Before a level has been set it counts as 1, which gives 2.
    return 2 * (level != nullptr ? level->value : 1);
}

UtcTime CardGameDailyGiftService::GetUtilityResetTime() const {
    using namespace std::chrono;
    return engine.clock.ToUtc(floor<days>(engine.clock.LocalNow()) + hours(config.resetHours) +
                              minutes(config.resetMinute));
}

std::chrono::seconds CardGameDailyGiftService::UntilTodaysReset() const {
    // Rounded up, so that the last fraction of a second still counts as 1 and not as a reset
    // already reached.
    return ceil<std::chrono::seconds>(GetUtilityResetTime() - engine.clock.UtcNow());
}

std::chrono::seconds CardGameDailyGiftService::UntilNextReset() const {
    std::chrono::seconds left = UntilTodaysReset();
    // Twice, in the last hour of the 25-hour day on which summer time ends.
    while (left <= 0s) {
        // With the reset an hour ago, -3600 becomes 82800, which is 23 hours. Exactly at the
        // reset, 0 becomes a whole day.
        left += kDay;
    }
    return left;
}

void CardGameDailyGiftService::SetNotification(std::chrono::seconds time) {
    if (auto* notifications = ZiduApp::Services().Get<IZiduNotificationService>()) {
        notifications->CancelPendingLocalNotification(std::exchange(reminder_, {}));
        const Localization& texts = Localization::instance();
        NotificationContent content;
        content.title = texts.Text("CardGameDailyGift.CardGameNotificationTitle").toStdString();
        content.body = texts.Text("CardGameDailyGift.CardGameNotificationBody").toStdString();
        reminder_ = notifications->ScheduleLocalNotification(Seconds(time), content, false);
    }
}

}  // namespace zidu
