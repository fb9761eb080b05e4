/*
 * Turns requests for boards into entities that views can show, and ended periods into prizes. A
 * RequestLeaderboard starts two separate backend calls, one for the listing and one for the
 * player's own record; the podium and the rows are made once LeaderboardMembersAvatarURL is added
 * to the board. Period ends are remembered by board name as texts of Unix seconds, and are checked
 * both at start-up and on a listing. The backend calls run as detached tasks, so their answers
 * come after Execute has returned and must cope with entities that have changed since.
 */
#include <QDateTime>

#include "economy/timers/timer_builder.h"
#include "platform/ui/navigation.h"
#include "shell/components/leaderboards.h"
#include "shell/components/persistent_timers.h"
#include "shell/local_settings.h"
#include "shell/navigation_signals.h"
#include "shell/services/accounts.h"
#include "shell/services/boards.h"
#include "shell/services/economy_services.h"
#include "shell/stored_text.h"
#include "shell/systems.h"
#include "social/boards/leaderboard_list_views.h"
#include "social/boards/leaderboard_listing.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/leaderboard_views.h"
#include "social/social_features.h"

namespace zidu {
namespace {

// Lists the top of each requested board; a board asked for again is a refresh.
struct RequestLeaderboardSystem : ReactiveSystem<Added<RequestLeaderboard>> {
    // The board entity is made once per name and then reused. A refresh therefore does not add
    // Leaderboard again, and LinkBoardToContainerSystem runs only for a new one.
    void Execute(Entity request) {
        const LeaderboardConfigInstance& config = request.Get<RequestLeaderboard>().value;
        const std::string name = config.statisticsName;
        CoreEntity board = core.EntityWith<&Leaderboard::value>(name);
        if (board) {
            // The records shown go with their rows. A view lets go only of the record it shows,
            // and a listing too short for a podium shows its records in no view.
            const std::vector<BoardRecordRef> shown = board.Has<LeaderboardEntries>()
                                                          ? board.Get<LeaderboardEntries>().values
                                                          : std::vector<BoardRecordRef>{};
            // `shown` is a copy, so the loop does not lean on the board's component while entities
            // are destroyed.
            for (const BoardRecordRef& record : shown) {
                core.EntityWith<&LeaderboardRecord::value>(record).Destroy();
            }
            board.Add<DeleteLeaderboardEntries>();
        } else {
            board = core.Create<Leaderboard>(name);
        }
        // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in
        // the coroutine's own frame, whereas captures would die with the temporary lambda at the
        // end of this statement, before the answer comes. The other tasks here follow the same
        // rule.
        engine.detached.Run([](CoreEntity board, std::string name, int limit) -> Task {
            BackendOutcome<BoardRecordList> listed;
            co_await Service<IBoards>().List(name, 0, {}, limit, listed);
            // The earlier records are destroyed by now, so a failed refresh does not bring them
            // back. The board entity stays for the next request to find.
            if (!listed) {
                Log::Warning("The board {} could not be listed: {}", name, listed.error->message);
                co_return;
            }
            ApplyListing(board, name, listed.value);
        }(board, name, config.maxResultCount));
    }
};

// The shared trigger and filter of the two systems below. Filter lets through only boards that
// have both a name and a listing, so their Execute may Get either without asking.
template <class Derived>
struct OnProfilesOfABoard : ReactiveSystem<Added<LeaderboardMembersAvatarURL>> {
    bool Filter(Entity board) {
        return board.Has<LeaderboardEntries>() && board.Has<Leaderboard>();
    }
};

// The podium: the first three positions of the listing, whatever their ranks say.
struct CreateTop3LeaderboardsEntitiesSystem
    : OnProfilesOfABoard<CreateTop3LeaderboardsEntitiesSystem> {
    void Execute(Entity board) {
        for (const BoardRecordRef& record : PodiumOf(board.Get<LeaderboardEntries>().values)) {
            core.Create<TopLeaderBoardPlayerEntry>(board.Get<Leaderboard>().value, record);
        }
    }
};

// The rows from rank 4 on.
struct CreateRestLeaderboardEntriesSystem : OnProfilesOfABoard<CreateRestLeaderboardEntriesSystem> {
    void Execute(Entity board) {
        std::vector<BoardRecordRef> rows = RowsBelowPodium(board.Get<LeaderboardEntries>().values);
        // All the rows travel on one entity, unlike the podium, which gets one for each record.
        // Without rows none is made, so whoever reacts to it never meets an empty list.
        if (!rows.empty()) {
            core.Create<InstantiateLeaderboardEntries>(std::move(rows),
                                                       board.Get<Leaderboard>().value);
        }
    }
};

// The player's own record of each requested board, kept on one entity per board.
struct RequestSelfPlayerLeaderboardSystem : ReactiveSystem<Added<RequestLeaderboard>> {
    // Stores the record first and asks for the avatar afterwards, so the record need not wait for
    // the picture. Static, because the task that calls it holds no pointer to the system.
    static void OnOwnRecord(const std::string& name, const BoardRecordList& list) {
        if (list.records.empty()) {
            Log::Info("No own record yet on board {}", name);
            return;
        }
        CoreContext& core = Contexts::SharedInstance().core;
        // Looked up again although Execute destroyed the earlier one: with two requests on their
        // way, the first answer creates the entity and the second must replace its record, not add
        // another entity for the same board.
        CoreEntity own = core.EntityWith<&SelfPlayerLeaderboardEntry::leaderboardEnumValue>(
            LeaderboardEnumValue(name));
        (own ? own : own = core.Create())
            .Replace<SelfPlayerLeaderboardEntry>(name, list.records.front());
        Engine::Current().detached.Run(
            [](CoreEntity own, std::string name, std::string ownerId) -> Task {
                BackendOutcome<std::optional<std::string>> url;
                co_await Service<IAccounts>().AvatarUrl(std::move(ownerId), url);
                // A failure here costs only the picture; the record stored above stays.
                if (!url) {
                    Log::Warning("The own profile of board {} could not be read: {}", name,
                                 url.error->message);
                } else if (own) {
                    // A newer request may have destroyed `own` during the wait, and the address is
                    // then dropped. A profile without an avatar is stored as an empty text, which
                    // still tells that the answer has come.
                    own.Replace<SelfAvatarURL>(name, url.value.value_or(""));
                }
            }(own, name, list.records.front()->ownerId));
    }

    void Execute(Entity request) {
        const std::string name = request.Get<RequestLeaderboard>().value.statisticsName;
        // The record of the listing before goes with its rows: in a period that has begun since,
        // the player may have none yet, and the answer then brings nothing in its place.
        if (const CoreEntity shown =
                core.EntityWith<&SelfPlayerLeaderboardEntry::leaderboardEnumValue>(
                    LeaderboardEnumValue(name))) {
            shown.Destroy();
        }
        engine.detached.Run([](std::string name) -> Task {
            BackendOutcome<BoardRecordList> own;
            co_await Service<IBoards>().ListAroundPlayer(name, 1, own);
            // The earlier record is already gone, so after a failure the board has no own record
            // until another request succeeds.
            if (!own) {
                Log::Warning("The own record of board {} could not be read: {}", name,
                             own.error->message);
                co_return;
            }
            OnOwnRecord(name, own.value);
        }(name));
    }
};

// Once a board's container is linked, its tab's countdown follows the period timer.
struct AttachTimerViewsSystem : ReactiveSystem<Added<LeaderboardOnInstantiated>> {
    void Execute(Entity linked) {
        const std::string& name = linked.Get<LeaderboardOnInstantiated>().leaderboardName;
        const LeaderboardConfigInstance* config = LeaderboardService::instance().ConfigOf(name);
        // A board without a config, or whose config has no frequency, gets no countdown.
        if (config && config->hasFrequency) {
            AttachTimerViews(name);
        }
    }
};

// The listing path: a period end other than the remembered one names an ended period.
struct CheckEndedPeriodOnListingSystem : ReactiveSystem<Added<CheckLeaderboardExpiry>> {
    // With "1000" remembered and "2000" current, the period that ended at 1000 is asked for, its
    // prizes are granted, and "2000" is remembered. The next listing finds both equal and does
    // nothing.
    void Execute(Entity check) {
        const std::string name = check.Get<CheckLeaderboardExpiry>().leaderboardName;
        const std::string current = check.Get<CheckLeaderboardExpiry>().expiryTime;
        LeaderboardService& service = LeaderboardService::instance();
        const nlohmann::json remembered = RememberedExpiries();
        const auto member = remembered.find(name);
        // Nothing usable is remembered, as on the first listing of a board, so no ended period can
        // be named. The current end becomes the one to compare with next time.
        if (member == remembered.end() || !member->is_string()) {
            service.SaveLeaderboardExpiryOnPrefs(name, current);
            return;
        }
        const auto ended = FromStoredText<std::int64_t>(member->get<std::string>());
        if (member->get<std::string>() == current) {
            return;
        }
        // A text that is not a whole number names no period either. It is replaced, or each later
        // listing would stop here again.
        if (!ended) {
            service.SaveLeaderboardExpiryOnPrefs(name, current);
            return;
        }
        engine.detached.Run([](std::string name, std::int64_t ended, std::string current) -> Task {
            BackendOutcome<BoardRecordList> endedPeriod;
            co_await OwnRecordOfPeriod(name, ended, endedPeriod);
            // Returning before the save keeps the old end remembered, so a later listing tries
            // this period again.
            if (!endedPeriod) {
                co_return;
            }
            LeaderboardService& service = LeaderboardService::instance();
            for (const BoardRecordRef& own : endedPeriod.value.ownerRecords) {
                service.GrantAndShowLeaderboardReward(own, name);
            }
            // Saved even when the player had no record in that period, so that it is not asked for
            // again.
            service.SaveLeaderboardExpiryOnPrefs(name, current);
        }(name, *ended, current));
    }
};

// Reads all the ends, sets one and writes them all back, which keeps those of the other boards.
// Reading anew for each request lets two in the same frame both take effect.
struct RememberExpirySystem : ReactiveSystem<Added<SaveLeaderboardExpiryOnPrefs>> {
    void Execute(Entity request) {
        nlohmann::json expiries = RememberedExpiries();
        expiries[request.Get<SaveLeaderboardExpiryOnPrefs>().leaderboardName] =
            request.Get<SaveLeaderboardExpiryOnPrefs>().expiryTime;
        RememberExpiries(expiries);
    }
};

struct ForgetExpirySystem : ReactiveSystem<Added<DeleteLeaderboardExpiryFromPrefs>> {
    void Execute(Entity request) {
        const auto& forget = request.Get<DeleteLeaderboardExpiryFromPrefs>();
        nlohmann::json expiries = RememberedExpiries();
        const auto member = expiries.find(forget.leaderboardName);
        // An empty `onlyExpiry` forgets whatever end is there. Otherwise the two must match: a
        // request to forget "1000" leaves a "2000" that has been remembered since, so the newer
        // period is not lost.
        if (member != expiries.end() &&
            (forget.onlyExpiry.empty() || *member == forget.onlyExpiry)) {
            expiries.erase(member);
        }
        RememberExpiries(expiries);
    }
};

// A board entity is shown by the container of its name.
struct LinkBoardToContainerSystem : ReactiveSystem<Added<Leaderboard>> {
    void Execute(Entity board) {
        const std::string& name = board.Get<Leaderboard>().value;
        for (LeaderboardContainerView* container :
             LeaderboardService::instance().leaderboardContainers) {
            if (container->SelectedLeaderboardText() == name) {
                // The first container with that name takes the board. When there is none the board
                // stays unlinked, as this system does not try again.
                container->InitListener(board);
                return;
            }
        }
    }
};

// The start-up path: periods that ended while the game was closed queue their prizes.
struct CheckEndedPeriodsAtStartSystem : ReactiveSystem<Added<CheckInitialLeaderboardExpiry>> {
    void Execute(Entity) {
        const nlohmann::json remembered = RememberedExpiries();
        if (remembered.empty()) {
            return;
        }
        // Cut to whole seconds, the unit of the remembered ends.
        const auto now = std::chrono::floor<std::chrono::seconds>(engine.clock.UtcNow())
                             .time_since_epoch()
                             .count();
        for (const LeaderboardConfigInstance& config :
             LeaderboardService::instance().leaderboardConfig.configs) {
            const auto member = remembered.find(config.statisticsName);
            // Boards without a public view are passed over here even if an end is remembered for
            // them.
            if (!config.hasPublicView || member == remembered.end() || !member->is_string()) {
                continue;
            }
            const auto ended = FromStoredText<std::int64_t>(member->get<std::string>());
            // An end equal to now counts as ended: "1000" is handled when now is 1000, but not at
            // 999.
            if (!ended || *ended > now) {
                continue;
            }
            // Each board has its own task, so one that fails does not hold up the others. Its end
            // is not changed here, and can be checked again at a later start.
            engine.detached.Run([](std::string name, std::int64_t ended) -> Task {
                BackendOutcome<BoardRecordList> endedPeriod;
                co_await OwnRecordOfPeriod(name, ended, endedPeriod);
                if (!endedPeriod) {
                    co_return;
                }
                if (endedPeriod.value.ownerRecords.empty()) {
                    Log::Info("Found no records for {}", name);
                }
                for (const BoardRecordRef& own : endedPeriod.value.ownerRecords) {
                    // Handed to the pop-up cache, whereas the listing path calls the grant itself.
                    LeaderboardService::instance().AddLeaderboardPopUpViewCache(own, name);
                }
            }(config.statisticsName, *ended));
        }
    }
};

struct ShowPrizePopUpSystem : ReactiveSystem<Added<LeaderboardRewardPopUpCache>> {
    // A cache that holds no prizes must not open the pop-up.
    bool Filter(Entity cache) {
        return cache.Has<LeaderboardRewardPopUpCache>() &&
               !cache.Get<LeaderboardRewardPopUpCache>().value.empty();
    }
    // Takes the whole batch, so several changes in one frame send a single signal.
    void Execute(Batch) {
        Log::Info("sending signal");
        Navigation::instance().Send(Stream(Signals::ShowLeaderboardReward));
    }
};

}  // namespace

// The systems above are visible in this file alone, so a new one runs only once it is named in
// this list.
Feature LeaderboardFeature() {
    return Feature::Of<RequestLeaderboardSystem, CreateTop3LeaderboardsEntitiesSystem,
                       CreateRestLeaderboardEntriesSystem, RequestSelfPlayerLeaderboardSystem,
                       AttachTimerViewsSystem, CheckEndedPeriodOnListingSystem,
                       RememberExpirySystem, ForgetExpirySystem, LinkBoardToContainerSystem,
                       CheckEndedPeriodsAtStartSystem, ShowPrizePopUpSystem>();
}

}  // namespace zidu
