/*
 * Holds the pending notifications in memory, reads them from the player's folder at construction,
 * and delivers those that are due each time the engine raises onReceive. Changes only set a flag,
 * which makes the next flush write the whole list. A delivery saves at once, before it shows
 * anything.
 */
#include "platform/devices/notification_center.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zidu {
namespace {

constexpr std::string_view kFileName = "notifications.json";

}  // namespace

// Times are whole microseconds, `due` since the Unix epoch.
static void to_json(nlohmann::json& json, const PendingNotification& notification) {
    json = {{"id", notification.id},
            {"title", notification.title},
            {"body", notification.body},
            {"badge", notification.badge},
            {"calendar", notification.trigger == PendingNotification::Trigger::Calendar},
            {"due", notification.due.time_since_epoch().count()},
            {"repeatEvery", notification.repeatEvery.count()}};
}

// A missing key or a wrong type throws, and Load then drops the whole list.
static void from_json(const nlohmann::json& json, PendingNotification& notification) {
    using enum PendingNotification::Trigger;
    const auto span = [&](const char* key) {
        return UtcTime::duration(json.at(key).get<std::int64_t>());
    };
    notification = {.id = json.at("id"),
                    .title = json.at("title"),
                    .body = json.at("body"),
                    .badge = json.at("badge"),
                    .trigger = json.at("calendar").get<bool>() ? Calendar : TimeInterval,
                    .due = UtcTime(span("due")),
                    .repeatEvery = span("repeatEvery")};
}

NotificationCenter::NotificationCenter(std::shared_ptr<Notifier> notifier)
    : notifier_(std::move(notifier)) {
    Load();
    engine_.onReceive.Subscribe(*this, [this] { DeliverDue(); });
    // One write covers all that a frame, a pause or the quit has changed.
    engine_.onFlush.Subscribe(*this, [this] { Save(); });
}

void NotificationCenter::Schedule(PendingNotification notification) {
    pending_.push_back(std::move(notification));
    changed_ = true;
}

void NotificationCenter::Cancel(std::string_view id) {
    // The |= keeps an earlier unsaved change when nothing matches. Ids need not be unique, and all
    // entries with this one go.
    changed_ |= std::erase_if(pending_, [id](const auto& each) { return each.id == id; }) > 0;
}

void NotificationCenter::CancelAll() {
    changed_ |= !pending_.empty();
    pending_.clear();
}

void NotificationCenter::DeliverDue() {
    const UtcTime now = engine_.clock.UtcNow();
    const auto isDue = [now](const PendingNotification& each) { return each.due <= now; };

    // Listeners may schedule and cancel, so the list is settled first.
    std::vector<PendingNotification> delivered;
    for (PendingNotification& each : pending_) {
        if (isDue(each)) {
            // Copied before `due` moves on, so listeners see the time that has come.
            delivered.push_back(each);
            // Repeats that were missed, as by a sleeping machine, come as one.
            if (each.repeatEvery.count() > 0) {
                // Due at 10:00, hourly, seen at 12:20: the remainder of 2:20 is 0:20, so the next
                // is 12:20 + 1:00 - 0:20 = 13:00, still on the hour. The remainder is less than
                // the interval, so the result is later than now.
                each.due = now + each.repeatEvery - (now - each.due) % each.repeatEvery;
            }
        }
    }
    if (delivered.empty()) {
        return;
    }
    // Repeating entries now lie in the future, so this removes only those that come once.
    std::erase_if(pending_, isDue);
    changed_ = true;
    // Saved before showing, so that a process that ends during the loop below does not deliver the
    // same ones again when next started.
    Save();

    const Engine::Scope scope(engine_);
    for (const PendingNotification& each : delivered) {
        notifier_->Show(each.title, each.body);
        onDelivered.RaiseLoggingFailures("Delivering a notification", each);
    }
}

void NotificationCenter::Load() {
    try {
        if (const auto text = engine_.dataFolder.Read(kFileName)) {
            nlohmann::json::parse(*text).get_to(pending_);
        }
    } catch (const std::exception& error) {
        Log::Warning("The pending notifications cannot be read: {}", error.what());
        // Reading may have failed part way. The flag makes the next flush replace the unreadable
        // file.
        pending_.clear();
        changed_ = true;
    }
}

void NotificationCenter::Save() {
    // Flushes come often; without a change since the last save, nothing is written.
    if (!std::exchange(changed_, false)) {
        return;
    }
    LogFailure("Saving the notifications", [this] {
        const nlohmann::json json = pending_;
        // By default dump() throws on invalid UTF-8; here the bad bytes are replaced, so one odd
        // title does not keep the list from being saved.
        engine_.dataFolder.Replace(
            kFileName, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

}  // namespace zidu
