/*
 * Checks local notifications on two levels: the center that stores and delivers them, and the
 * service that fills it when the game pauses and empties it on resume. A notification goes from
 * Schedule to the data folder and, once the wall clock has passed its due time, to the notifier,
 * which here keeps the titles. A new center or another launch reads the stored ones back, which is
 * how the tests cross a restart.
 */
#include <regex>

#include "platform/ui/localization.h"
#include "services/notifications/notification_components.h"
#include "services/notifications/notification_service.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using Texts = std::vector<std::string>;

struct RecordingNotifier final : Notifier {
    void Show(const std::string& title, const std::string&) override { titles.push_back(title); }
    void Clear() override { titles.clear(); }

    Texts titles;
};

class NotificationCenterTest : public EngineTest {
protected:
    const std::shared_ptr<RecordingNotifier> desktop = std::make_shared<RecordingNotifier>();
    // An optional, because emplace destroys the old center before it builds the next on the same
    // data folder, as a restart would.
    std::optional<NotificationCenter> center{std::in_place, desktop};
};

TEST_F(NotificationCenterTest, PendingOnesOutliveTheProcessAndMissedRepeatsComeAsOne) {
    const UtcTime start = wallClock->now;
    center->Schedule({.id = "a", .title = "once", .due = start + 1h});
    center->Schedule({.id = "b", .title = "cancelled", .due = start + 1h});
    center->Schedule({.id = "c", .title = "daily", .due = start + 24h, .repeatEvery = 24h});
    center->Cancel("b");
    Step();
    center.emplace(desktop);
    Step();
    EXPECT_TRUE(desktop->titles.empty());

    // The daily one has been due at 24, 48 and 72 hours by now. It shows once and moves on to the
    // first time still ahead, 96 hours, while the single one drops out.
    wallClock->Advance(80h);
    Step(2);
    EXPECT_EQ(desktop->titles, (Texts{"once", "daily"}));
    center.emplace(desktop);
    ASSERT_EQ(center->Pending().size(), 1);
    EXPECT_EQ(center->Pending()[0].due, start + 96h);
}

TEST_F(NotificationCenterTest, ABrokenFileCountsAsEmpty) {
    // Valid JSON, but with an id of the wrong type.
    engine.dataFolder.Replace("notifications.json", R"([{"id": 7}])");
    center.emplace(desktop);
    EXPECT_TRUE(center->Pending().empty());
    EXPECT_EQ(TakeLogged("cannot be read"), 1);
}

class NotificationsTest : public GameTest {
protected:
    NotificationsTest() {
        player.options.notifier = desktop;
        player.Launch();
        // A first launch schedules the daily gift's reminder.
        service().CancelAllPendingLocalNotifications();
    }

    static IZiduNotificationService& service() { return Service<IZiduNotificationService>(); }
    static const auto& Pending() { return NotificationCenter::instance().Pending(); }

    const std::shared_ptr<RecordingNotifier> desktop = std::make_shared<RecordingNotifier>();
};

TEST_F(NotificationsTest, APauseSchedulesTheRemindersInThePlayersLanguageAndAResumeCancelsAll) {
    simulation.wallClock->utcOffset = 210min;
    Localization::instance().Select("fa");
    service().ScheduleLocalNotification(1h, {.title = "gift"});
    player.Pause();

    const UtcTime now = simulation.wallClock->now;
    // The gift and the three reminders of the pause. Due times are kept in whole seconds, so the
    // expected one is cut down as well.
    ASSERT_EQ(Pending().size(), 4);
    EXPECT_EQ(Pending()[1].title, "میز بازی آماده است");
    EXPECT_EQ(Pending()[1].due, std::chrono::floor<std::chrono::seconds>(now + 24h));
    EXPECT_EQ(Pending()[3].repeatEvery, 7 * 24h);
    EXPECT_TRUE(std::regex_match(Pending()[1].id, std::regex("[0-9a-f]{8}")));

    // Resuming drops the gift too, though the pause did not schedule it.
    player.Resume();
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(core().Has<SetNotification>());
    simulation.Step();
    EXPECT_TRUE(core().Has<SetNotification>());
}

TEST_F(NotificationsTest, AQuitAfterAPauseKeepsOneOfEachAndTheNextStartShowsNone) {
    service().ScheduleLocalNotification(1h, {.title = "gift"});
    player.Pause();
    const std::filesystem::path file = player.engine().dataFolder.Path("notifications.json");
    player.Quit();
    // Quitting after the pause must not add the three reminders again, which would make seven.
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(file)).size(), 4);

    simulation.wallClock->Advance(48h);
    player.Launch();
    EXPECT_TRUE(desktop->titles.empty());
    // All that is left is the reminder of the gift day that has begun meanwhile.
    const auto left = nlohmann::json::parse(*ReadFile(file));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].at("title"), "Your daily gift is here");
}

TEST_F(NotificationsTest, ThoseThatFallDueReachTheDesktopAndTheCoreWorld) {
    service().ScheduleLocalNotification(1s, {.title = "gift"});
    simulation.Wait(2s);
    player.Pause();
    simulation.wallClock->Advance(25h);
    // Called directly, as the test runs no frame after the pause. The gift was delivered before
    // it, and of the three reminders just the one due after 24 hours falls within the 25.
    NotificationCenter::instance().DeliverDue();

    EXPECT_EQ(desktop->titles, (Texts{"gift", "The table is set"}));
    EXPECT_EQ(core().Count<LocalNotification>(), 2);
    EXPECT_EQ(core().Count<AppForeground>(), 1);
}

TEST_F(NotificationsTest, OnlyAStoredFalseDisablesThem) {
    for (const auto& [stored, enabled] : {std::pair("False", false), std::pair("maybe", true)}) {
        player.engine().preferences.SetString(NotificationService::PrefsKey, stored);
        // The stored value takes effect with a launch. False keeps out even the notification
        // scheduled by hand; the unreadable value leaves them on and is logged once.
        player.Relaunch();
        service().ScheduleLocalNotification(1h, {});
        player.Pause();
        EXPECT_EQ(Pending().size(), enabled ? 4 : 0) << stored;
    }
    EXPECT_EQ(TakeLogged("cannot be read"), 1);
}

}  // namespace
}  // namespace zidu
