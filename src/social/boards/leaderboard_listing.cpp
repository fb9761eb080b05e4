/*
 * Turns a board's listing into components and entities, renews the period's countdown, and keeps
 * the period ends in a local save. ApplyListing leads: it stores the records, replaces the expiry
 * and timer, makes an entity for each record, and then starts a detached read of the owners'
 * avatars. ShownRecords gives nothing until that read has set LeaderboardMembersAvatarURL. The
 * podium and the rows below it are picked from the same records, one by position and the other by
 * rank.
 */
#include "social/boards/leaderboard_listing.h"

#include "economy/timers/timer_builder.h"
#include "shell/components/leaderboards.h"
#include "shell/components/persistent_timers.h"
#include "shell/local_settings.h"
#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"
#include "shell/stored_text.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/leaderboard_views.h"

namespace zidu {

nlohmann::json RememberedExpiries() {
    const std::string text =
        EconomyServices::Saves().GetString(LocalSettings::LeaderboardExpiryData, "");
    // With exceptions turned off, damaged text parses to a discarded value, which is not an
    // object, so it ends as an empty object just like a missing save.
    nlohmann::json expiries =
        text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
    return expiries.is_object() ? expiries : nlohmann::json::object();
}

void RememberExpiries(const nlohmann::json& expiries) {
    EconomyServices::Saves().SetString(LocalSettings::LeaderboardExpiryData, expiries.dump());
}

void AttachTimerViews(std::string_view boardName) {
    const std::string id = LeaderboardService::GetLeaderboardTimerName(boardName);
    if (!EconomyServices::TimerService().HasTimer(id)) {
        return;
    }
    const EconomyTimerBuilder timer = EconomyServices::TimerService().GetTimer(id, 0, false);
    // The views stay without this timer until ApplyListing makes one with the remaining time and
    // calls here again.
    if (timer.entity().Has<EconomyTimerAscending>()) {
        timer.Destroy();
        return;
    }
    for (LeaderboardTimerView* view : LeaderboardService::instance().leaderboardTimerViews) {
        // The match is exact, so boardName has to be in lower case already.
        if (view->SelectedLeaderboardLowerCase() == boardName) {
            timer.AddView(view);
        }
    }
}

// The task fills `result` through a reference, so the caller keeps it alive until the task has
// finished.
Task OwnRecordOfPeriod(const std::string& name, std::int64_t ended,
                       BackendOutcome<BoardRecordList>& result) {
    return Service<IBoards>().List(name, ended, {Service<IAccounts>().PlayerId()}, 1, result);
}

std::vector<BoardRecordRef> PodiumOf(const std::vector<BoardRecordRef>& records) {
    if (records.size() < 3) {
        return {};
    }
    return {records.begin(), records.begin() + 3};
}

std::vector<BoardRecordRef> RowsBelowPodium(const std::vector<BoardRecordRef>& records) {
    std::vector<BoardRecordRef> rows;
    if (records.size() < 3) {
        return rows;
    }
    for (const BoardRecordRef& record : records) {
        // Goes by the stored rank, so the input needs no order: ranks 5, 1, 4, 2 give the rows 5
        // and 4, in that order. A rank that does not read as a number is left out.
        if (const auto rank = FromStoredText<std::int64_t>(record->rank); rank && *rank >= 4) {
            rows.push_back(record);
        }
    }
    return rows;
}

const std::vector<BoardRecordRef>* ShownRecords(CoreEntity board) {
    if (!board || !board.Has<LeaderboardMembersAvatarURL>()) {
        return nullptr;
    }
    const auto* entries = board.Find<LeaderboardEntries>();
    // Points into the board's component, so use it at once and do not hold it across the next
    // listing, which replaces the entries.
    return entries != nullptr ? &entries->values : nullptr;
}

namespace {

void ReadMembersProfiles(CoreEntity board, const std::vector<BoardRecordRef>& records) {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const BoardRecordRef& record : records) {
        ids.push_back(record->ownerId);
    }
    // Board and ids are parameters, not captures: parameters are kept in the coroutine's frame,
    // while captures would end with the temporary lambda during the wait.
    Engine::Current().detached.Run([](CoreEntity board, std::vector<std::string> ids) -> Task {
        BackendOutcome<std::map<std::string, std::optional<std::string>>> urls;
        co_await Service<IAccounts>().AvatarUrls(std::move(ids), urls);
        if (!urls) {
            Log::Warning("The profiles of a board could not be read: {}", urls.error->message);
        } else if (board) {
            // The entity is tested again after the wait, as it may have been destroyed meanwhile.
            board.Replace<LeaderboardMembersAvatarURL>(urls.value);
        }
    }(board, std::move(ids)));
}

}  // namespace

void ApplyListing(CoreEntity board, const std::string& name, const BoardRecordList& list) {
    if (!board) {
        return;
    }
    CoreContext& core = Contexts::SharedInstance().core;
    Engine& engine = Engine::Current();
    board.Replace<LeaderboardEntries>(list.records);
    const auto expiry = ExpiryUnixText(list.expiryTime);
    if (expiry) {
        // An existing entity is reused, which keeps one expiry entry for each board name.
        const CoreEntity current =
            core.EntityWith<&CurrentLeaderboardExpiryTime::leaderboardName>(name);
        (current ? current : core.Create()).Replace<CurrentLeaderboardExpiryTime>(name, *expiry);
        LeaderboardService::instance().CheckLeaderboardExpiryTime(name);

        // On the server's clock, which ends the period: counted on a device's clock that runs
        // ahead, it would reach zero while the server still lists the same period.
        const double now =
            list.serverTimeMs
                ? static_cast<double>(*list.serverTimeMs) / 1000
                : std::chrono::duration<double>(engine.clock.UtcNow().time_since_epoch()).count();
        // An expiry of 5000 and a server time of 1400000 ms leave 5000 - 1400 = 3600 seconds. The
        // dereference relies on ExpiryUnixText giving text that reads as a whole number.
        const double remaining = static_cast<double>(*FromStoredText<std::int64_t>(*expiry)) - now;
        const std::string timer = LeaderboardService::GetLeaderboardTimerName(name);
        if (EconomyServices::TimerService().HasTimer(timer)) {
            EconomyServices::TimerService().DestroyTimer(timer);
        }
        EconomyServices::TimerService().GetTimer(timer, remaining, true);
        // Finds the timer by name, so it has to follow the timer's creation.
        AttachTimerViews(name);
    }
    for (const BoardRecordRef& record : list.records) {
        core.Create<LeaderboardRecord>(record);
    }
    // Comes last, so that the entries and record entities exist by the time the avatars make the
    // board ready to show.
    ReadMembersProfiles(board, list.records);
}
}  // namespace zidu
