// The counts are read as the reader last applied them: at the end of a trick, without that trick.
#include "match/publishers/publisher.h"
#include "match/rules/card_rules.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/room_messages.h"
#include "shell/components/scores.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

struct TrickScorePublisher
    : StepPublisher<MatchStep::EndOfTrick, Added<RoomServerMessagePlayerDeck>> {
    int WinningTeam() const { return TeamOf(core.Get<MaxScorePlayer>().value); }
};

struct SetEachTeamSetScoreRoomPropertiesSystem : TrickScorePublisher {
    void Execute(Batch) {
        const int team = WinningTeam();
        Publish(team == 1 ? Keys::FirstTeamSetScore : Keys::SecondTeamSetScore, TricksOf(team) + 1);
    }
};

struct SetTotalSetRoomPropertiesSystem : TrickScorePublisher {
    void Execute(Batch) { Publish(Keys::Set, TricksOf(1) + TricksOf(2) + 1); }
};

struct SetTeamWonRoundsRoomPropertiesSystem : TrickScorePublisher {
    int team = 0;
    RoomKey key;

    void Execute(Batch) {
        constexpr int kOneShort = kTricksToWin - 1;
        const int rivalsTricks = TricksOf(team == 1 ? 2 : 1);
        if (WinningTeam() != team) {
            return;
        }
        if (TricksOf(team) == kOneShort) {
            const GameEntity hakem = game.Holder<Hakem>();
            const bool hakemLost = hakem && TeamOf(SeatOf(hakem)) != team;
            const int points = HandPointsAfterWin(HandPointsOf(team), rivalsTricks, hakemLost);
            Publish(key, points);
            // In the same write as the points that decide it, so that no drop falls between them.
            if (points >= MatchTarget()) {
                Publish(Keys::EndMatch, team);
            }
        } else if (rivalsTricks == kOneShort) {
            Publish(key, HandPointsOf(team));
        }
    }
};

using HandPublisher = StepPublisher<MatchStep::EndOfHand, Added<TotalSet>>;

struct SetTotalRoundsRoomPropertiesSystem : HandPublisher {
    void Execute(Batch) {
        const TotalRound* hands = core.Find<TotalRound>();
        Publish(Keys::Round, (hands != nullptr ? hands->value : 0) + 1);
    }
};

struct SetNewNextHakemRoomPropertiesSystem : HandPublisher {
    void Execute(Batch) {
        if (const GameEntity hakem = game.Holder<Hakem>()) {
            Publish(Keys::NextHakem, HakemAfter(SeatOf(hakem), HandWinner()));
        }
    }
};

// For a master that took over a decided room, or came back to one. EndRound brings EndMatch with
// it, and unlike EndMatch it can be raised again without a payout.
struct SetEndMatchRoomPropertiesSystem : StepPublisher<MatchStep::Winner, Added<EndRound>> {
    void Execute(Batch) {
        if (const EndMatch* end = core.Find<EndMatch>()) {
            Publish(Keys::EndMatch, end->valueWinnerTeam);
        }
    }
};

}  // namespace

Feature ScorePublishers() {
    using Points = SetTeamWonRoundsRoomPropertiesSystem;
    Feature feature =
        Feature::Of<SetEachTeamSetScoreRoomPropertiesSystem, SetTotalSetRoomPropertiesSystem>();
    feature
        .AddRow<Points>("SetFirstTeamWonRoundsRoomPropertiesSystem", 1, Keys::FirstTeamRoundScore)
        .AddRow<Points>("SetSecondTeamWonRoundsRoomPropertiesSystem", 2, Keys::SecondTeamRoundScore)
        .Add<SetTotalRoundsRoomPropertiesSystem, SetNewNextHakemRoomPropertiesSystem>();
    return feature;
}

Feature WinnerPublisher() { return Feature::Of<SetEndMatchRoomPropertiesSystem>(); }

}  // namespace zidu
