/*
 * Shows the running score and announces the result of each hand, both from the local player's
 * side. The world stores scores by team one and team two, and SidesOf swaps them when the local
 * player is in team two. RoundAndSetScoreView re-reads everything on each change, while
 * RoundResultView reacts only to points that end a hand.
 */
#include "table/score/score_views.h"

#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/scores.h"
#include "shell/ui_signals.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

struct Sides {
    int own = 0;
    int other = 0;
};

// Two scores, of team one and of team two, from the local player's side of the table.
template <class OfTeamOne, class OfTeamTwo>
Sides SidesOf(CoreContext& core) {
    // A score that has not been created yet counts as 0.
    const int first = core.Has<OfTeamOne>() ? core.Get<OfTeamOne>().value : 0;
    const int second = core.Has<OfTeamTwo>() ? core.Get<OfTeamTwo>().value : 0;
    // With team scores of 3 and 5, a player in team two gets own 5 and other 3.
    return TeamOf(SpotAt(0).spotId) == 1 ? Sides{first, second} : Sides{second, first};
}

}  // namespace

// The local player's seat is certain only once a hand starts.
void RoundAndSetScoreView::CreateAnyView() {
    game().OnAny<Start>(*this, [this] { Refresh(); });
}

// The map components are followed as well, since the target depends on the selected map and may
// become known after the scores.
void RoundAndSetScoreView::OnCreate() {
    RefreshWith<FirstTeamScore, SecondTeamScore, FirstTeamRound, SecondTeamRound, Map,
                SelectedMap>();
}

// The fold makes one subscription for each listed component, so a new input needs only a new name
// in the list.
template <class... Components>
void RoundAndSetScoreView::RefreshWith() {
    (core().OnAny<Components>(*this, [this] { Refresh(); }), ...);
}

void RoundAndSetScoreView::Refresh() {
    const Sides tricks = SidesOf<FirstTeamScore, SecondTeamScore>(core());
    const Sides points = SidesOf<FirstTeamRound, SecondTeamRound>(core());
    set_ownTricks(tricks.own);
    set_otherTricks(tricks.other);
    set_ownPoints(points.own);
    set_otherPoints(points.other);
    // With no map selected, or one without MapRounds, the target keeps its last value.
    if (const auto* selected = core().Find<SelectedMap>()) {
        if (const auto* rounds =
                core().EntityWith<&Map::value>(selected->value).Find<MapRounds>()) {
            set_target(rounds->value);
        }
    }
}

void RoundResultView::OnCreate() {
    core().OnAny<FirstTeamRound>(*this,
                                 [this](const FirstTeamRound& now) { OnHandPoints(now.value); });
    core().OnAny<SecondTeamRound>(*this,
                                  [this](const SecondTeamRound& now) { OnHandPoints(now.value); });
}

// Runs for either team's points, so the winner is told from the tricks and not from which
// component changed. The trick counts must therefore still stand when the points arrive.
void RoundResultView::OnHandPoints(int value) {
    const Sides tricks = SidesOf<FirstTeamScore, SecondTeamScore>(core());
    const bool handOver = tricks.own == kTricksToWin || tricks.other == kTricksToWin;
    // A value of 0 is no win but a score being set to nothing. While ReconnectGame is present,
    // restored points are not announced as new.
    if (value != 0 && handOver && !game().Has<ReconnectGame>()) {
        SendSignal(Signals::ShowSetResultView);
        // Set before announced is emitted, so its handlers read this hand's result and not the
        // last one's.
        set_won(tricks.own == kTricksToWin);
        Q_EMIT announced();
    }
}

}  // namespace zidu
