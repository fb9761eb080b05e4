/*
 * Schedules local notifications and reports those delivered. A pause replaces the daily reminders
 * with a fresh set, and a resume cancels everything pending and pulses SetNotification. Both
 * public ways to schedule end in Schedule, which checks the player's preference and makes the id.
 * Deliveries travel through localNotificationOpened to NotificationCallbackService, which puts
 * them into the core world as entities.
 */
#include "services/notifications/notification_service.h"

#include "platform/ui/localization.h"
#include "services/notifications/notification_components.h"
#include "shell/config/package_config.h"
#include "shell/life_cycle.h"
#include "shell/stored_preference.h"
#include "shell/zidu_view_service.h"

namespace zidu {
namespace {

using Trigger = PendingNotification::Trigger;

NotificationContent ContentOf(const ZiduDefaultNotificationData& entry) {
    return {.title = entry.TitleValue, .body = entry.BodyValue};
}

}  // namespace

NotificationService::NotificationService()
    : dailyNotificationsConfigs_(ConfigAssets::Load<NotificationConfig>("NotificationConfig")),
      isNotificationsEnabled_(ReadPreference(PrefsKey, true)),
      ids_(engine.clock.UtcNow().time_since_epoch().count()) {
    auto& lifeCycle = Service<IZiduLifeCycleService>();
    lifeCycle.onApplicationPause.Subscribe(*this, [this] { SetDailyNotification(); });
    lifeCycle.onApplicationResume.Subscribe(*this, [this] { OnApplicationResume(); });
    center_.onDelivered.Subscribe(*this, [this](const auto& each) { OnDelivered(each); });
    isInitialized_ = true;
    // A start is handled like a resume: what an earlier run left pending is cancelled, and the
    // first pulse begins.
    OnApplicationResume();

    const auto refreshTexts = [this] { dailyNotificationsConfigs_.LoadNotificationValues(); };
    // Called once by hand, since the subscription below covers only later changes of locale.
    refreshTexts();
    Localization::instance().onChanged.Subscribe(*this, refreshTexts);
}

std::string NotificationService::ScheduleLocalNotification(LocalTime dateTime,
                                                           const NotificationContent& content) {
    // Fractions are cut off, not rounded: 12:00:05.9 is scheduled for 12:00:05.
    const LocalTime wholeSecond = std::chrono::floor<std::chrono::seconds>(dateTime);
    return Schedule({.trigger = Trigger::Calendar, .due = engine.clock.ToUtc(wholeSecond)},
                    content);
}

std::string NotificationService::ScheduleLocalNotification(Seconds delay,
                                                           const NotificationContent& content,
                                                           bool isRepeat) {
    const auto span = std::chrono::round<UtcTime::duration>(delay);
    // The first delivery comes one span from now, and a repeat uses that same span; 0 stands for
    // no repeat.
    return Schedule({.due = engine.clock.UtcNow() + span, .repeatEvery = isRepeat ? span : 0us},
                    content);
}

std::string NotificationService::Schedule(PendingNotification notification,
                                          const NotificationContent& content) {
    // With notifications disabled nothing is scheduled, and the caller gets an empty id.
    if (!isNotificationsEnabled_) {
        return {};
    }
    // Eight hexadecimal digits from the low 32 bits, padded with zeros: 255 gives "000000ff".
    notification.id = fmt::format("{:08x}", static_cast<std::uint32_t>(ids_.Bits()));
    notification.title = content.title;
    notification.body = content.body;
    notification.badge = content.badge;
    std::string id = notification.id;
    center_.Schedule(std::move(notification));
    return id;
}

void NotificationService::OnApplicationResume() {
    isAppForeground_ = true;
    CancelAllPendingLocalNotifications();
    Run(PulseSetNotification());
}

Task NotificationService::PulseSetNotification() {
    // A resume can come before the main scene is loaded, so the pulse waits for it.
    co_await Until([] { return ZiduViewService::instance().sceneLoaded; });
    core.SetFlag<SetNotification>(false);
    // The flag stays down for a frame, so that raising it counts as new even if it was up before.
    co_await NextFrame();
    core.SetFlag<SetNotification>(true);
}

void NotificationService::SetDailyNotification() {
    isAppForeground_ = false;
    // A quit in the background is a second pause. What others have scheduled stays.
    for (const std::string& id : std::exchange(dailyIds_, {})) {
        // The exchange has already emptied the list, so it can be filled anew below.
        center_.Cancel(id);
    }
    // Counted after the old reminders are cancelled and before new ones are added; counted
    // earlier, it would be too high and the last loop would miss some of the new ids.
    const size_t others = center_.Pending().size();

    if (dailyNotificationsConfigs_.isSet30SecondTestNotification) {
        SetTestDailyNotification();
    }
    for (const auto& entry : dailyNotificationsConfigs_.notificationData) {
        // A negative day is moved up by one: -1 gives 0 and -3 gives -2, while 2 stays 2.
        const std::chrono::days ahead(entry.NotificationDay + (entry.NotificationDay < 0 ? 1 : 0));
        if (entry.repeat) {
            ScheduleLocalNotification(ahead, ContentOf(entry), true);
        } else {
            ScheduleLocalNotification(engine.clock.LocalNow() + ahead, ContentOf(entry));
        }
    }

    // New notifications are expected at the end of the pending list. With two others and three
    // reminders, the span starts at index 2 and yields the three ids, test entries included.
    for (const PendingNotification& daily : std::span(center_.Pending()).subspan(others)) {
        dailyIds_.push_back(daily.id);
    }
}

void NotificationService::SetTestDailyNotification() {
    Seconds delay{};
    for (const auto& entry : dailyNotificationsConfigs_.notificationData) {
        // Raised before use, so the entries are due after one, two, three minutes and so on,
        // whatever their own day says.
        delay += 1min;
        ScheduleLocalNotification(delay, ContentOf(entry));
    }
}

// None is shown while the game is closed, so none can have launched it.
void NotificationService::OnDelivered(const PendingNotification& notification) {
    localNotificationOpened.Raise(
        {.id = notification.id,
         .actionId = notification.trigger == Trigger::Calendar ? "Calendar" : "TimeInterval",
         .isAppInForeground = isAppForeground_});
}

NotificationCallbackService::NotificationCallbackService() {
    Service<IZiduNotificationService>().localNotificationOpened.Subscribe(
        *this, [this](const Notification& notification) {
            // Every delivery gets an entity of its own, and both flags are set explicitly from the
            // notification.
            const CoreEntity entity = core.Create<LocalNotification>(notification);
            entity.SetFlag<NotificationOpened>(notification.isOpened);
            entity.SetFlag<AppForeground>(notification.isAppInForeground);
        });
}

Task AsyncInitNotification::LoadAction() {
    // The game is playable without notifications.
    if (const auto* service = ZiduApp::Services().Get<IZiduNotificationService>()) {
        co_await Until([service] { return service->IsInitialized(); });
    }
    // Outside the condition, so that the loading step is counted even when there is no service to
    // wait for.
    IncreaseValue(1);
}

}  // namespace zidu
