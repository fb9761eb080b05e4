/*
 * Keeps the match counters, the win ratio and the win and loss streaks as components of the core
 * context. A match is added to the totals when it begins, by one of three MatchBeginSystem rows
 * that differ in trigger and predicate. Its result is added when EndMatch appears, by separate
 * systems that share just the components.
 */
#include "platform/rooms/room_client.h"
#include "progression/progression_features.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/statistics.h"
#include "shell/ui_signals.h"

namespace zidu {

// On the holder of JoinedRoom: one who was counted on entering may be master when the room fills.
struct MatchCounted : GameComponent<Unique> {};

namespace {

template <class Counter>
int Increase(CoreContext& core) {
    const int value = core.Get<Counter>().value + 1;
    core.Replace<Counter>(value);
    return value;
}

template <class Current, class Record>
void ExtendStreak(CoreContext& core) {
    // A record of 4 stays at a streak of 3, and becomes 5 at a streak of 5.
    if (const int streak = Increase<Current>(core); streak >= core.Get<Record>().value) {
        core.Replace<Record>(streak);
    }
}

struct MatchEndSystem : ReactiveSystem<Added<EndMatch>> {
    bool Won() { return core.Get<EndMatch>().valueWinnerTeam == core.Get<SelfPlayerTeam>().value; }

    template <class Wins, class BestWins, class Losses, class WorstLosses>
    void UpdateStreaks() {
        // One side grows while the other restarts from 0, so after a match just one of the two
        // current streaks is above 0.
        if (Won()) {
            ExtendStreak<Wins, BestWins>(core);
            core.Replace<Losses>(0);
        } else {
            ExtendStreak<Losses, WorstLosses>(core);
            core.Replace<Wins>(0);
        }
    }
};

// An offline match is counted by the button that starts it.
template <class Trigger, class ModeTotal>
struct MatchBeginSystem : ReactiveSystem<Added<Trigger>> {
    // Decides by role and bot filling whether this row counts the match.
    bool (*applies)(bool isMaster, bool isBotFilled);

    void Execute(GameEntity) {
        // The base depends on Trigger, so its members are reached through this.
        CoreContext& core = this->core;
        GameContext& game = this->game;
        // MatchCounted keeps a match from being counted twice: a client counted at JoinedRoom who
        // is master by MatchFound stops here.
        if (!IsVisibleView("MatchFound") || core.Has<OfflineGame>() || game.Has<MatchCounted>() ||
            !applies(RoomClient::instance().IsMasterClient(), core.Has<FakeOnline>())) {
            return;
        }
        Increase<TotalGames>(core);
        Increase<ModeTotal>(core);
        if (const GameEntity stay = game.Holder<JoinedRoom>()) {
            stay.Raise<MatchCounted>();
        }
    }
};

struct SetGameWonOrLostSystem : MatchEndSystem {
    void Execute(Batch) { Won() ? Increase<GameWon>(core) : Increase<GameLoss>(core); }
};

struct SetWinStreakSystem : MatchEndSystem {
    void Execute(Batch) {
        if (Won()) {
            ExtendStreak<CurrentStreak, LongestStreak>(core);
        } else {
            core.Replace<CurrentStreak>(0);
        }
    }
};

// A loss needs no new ratio: it fell when the match was counted.
struct SetWinRatioSystem : ReactiveSystem<Added<TotalGames>, Added<GameWon>> {
    void Execute(Batch) {
        // Three wins in four matches give 75; the fifth match lowers it to 60 as it begins, and a
        // win then raises it to 80.
        if (const int total = core.Get<TotalGames>().value; total >= 1) {
            // Held in 64 bits, since won * 100 passes the range of a 32-bit int from 21,474,837
            // wins on.
            const std::int64_t won = core.Get<GameWon>().value;
            core.Replace<WinRatio>(static_cast<int>(won * 100 / total));
        }
    }
};

struct SetOnlineStreaksSystem : MatchEndSystem {
    // Matches with FakeOnline leave the online streaks alone, though SetWinStreakSystem counts
    // them.
    bool Filter(Entity) { return core.Has<OnlineGame>() && !core.Has<FakeOnline>(); }
    void Execute(Batch) {
        UpdateStreaks<CurrentWinStreakOnline, BestWinStreakOnline, CurrentLossStreakOnline,
                      WorstLossStreakOnline>();
    }
};

struct SetOfflineStreaksSystem : MatchEndSystem {
    bool Filter(Entity) { return core.Has<OfflineGame>(); }
    void Execute(Batch) {
        UpdateStreaks<CurrentWinStreakOffline, BestWinStreakOffline, CurrentLossStreakOffline,
                      WorstLossStreakOffline>();
    }
};

}  // namespace

Feature StatisticsFeature() {
    Feature feature = Feature::Of<SetGameWonOrLostSystem, SetWinStreakSystem, SetWinRatioSystem>();
    feature.AddRow<MatchBeginSystem<MatchFound, TotalGameOnline>>(
        "SetTotalGameMasterClientSystem",
        [](bool isMaster, bool isBotFilled) { return isMaster && !isBotFilled; });
    // This row ignores bot filling, so a client's match adds to TotalGameOnline either way; the
    // two master rows exclude each other.
    feature.AddRow<MatchBeginSystem<JoinedRoom, TotalGameOnline>>(
        "SetTotalGameClientSystem", [](bool isMaster, bool) { return !isMaster; });
    feature.AddRow<MatchBeginSystem<MatchFound, TotalGameFakeOnline>>(
        "SetTotalFakeGameMasterClientSystem",
        [](bool isMaster, bool isBotFilled) { return isMaster && isBotFilled; });
    feature.Add<SetOnlineStreaksSystem, SetOfflineStreaksSystem>();
    return feature;
}

}  // namespace zidu
