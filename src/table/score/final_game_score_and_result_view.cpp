/*
 * Fills the result screen when ShowFinalGameScoreAndResult arrives, then signals for it to be
 * shown. Names, pictures, points and rewards are copied into properties at that moment. The
 * celebration is separate: it starts when ActiveWinLoseText is called, and relies on isSelfWin
 * having been set by then.
 */
#include "table/score/final_game_score_and_result_view.h"

#include "shell/components/levels.h"
#include "shell/components/match.h"
#include "shell/components/scores.h"
#include "shell/format/number_formatter.h"
#include "shell/services/audio.h"
#include "shell/ui_signals.h"
#include "social/boards/match_gains.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr std::array kFireworks{AudioService::FireWork1, AudioService::FireWork2,
                                AudioService::FireWork3};

// Puts a plus before whatever it is given, so it suits only amounts that are not negative.
QString Gain(int amount) {
    return "+" + QString::fromStdString(NumberFormatter::GroupDigits(amount));
}

}  // namespace

void FinalGameScoreAndResultView::ActiveWinLoseText() {
    Guard([this] {
        if (isSelfWin()) {
            Run(Celebrate());
        }
    });
}

void FinalGameScoreAndResultView::OnCreate() {
    core().OnAny<ShowFinalGameScoreAndResult>(*this,
                                              [this] { OnAnyShowFinalGameScoreAndResult(); });
}

void FinalGameScoreAndResultView::OnAnyShowFinalGameScoreAndResult() {
    const int winner = core().Get<EndMatch>().valueWinnerTeam;
    set_winners(DescribeTeam(winner));
    set_losers(DescribeTeam(winner == 1 ? 2 : 1));
    // Must come before ShowRewards, which reads it. The signal goes last, so the screen opens with
    // its contents in place.
    set_isSelfWin(winner == TeamOf(SpotAt(0).spotId));
    ShowRewards();
    SendSignal(Signals::ShowGameScoreView);
}

// Walks the spots in screen order, so the local player at index 0 comes first in their own team's
// list.
QVariantMap FinalGameScoreAndResultView::DescribeTeam(int team) const {
    QVariantList players;
    for (int index = 0; index < kSeatCount; ++index) {
        if (const SeatView& seat = SpotAt(index); TeamOf(seat.spotId) == team) {
            players.append(QVariantMap{{"avatar", seat.inGameAvatar()},
                                       {"frame", seat.inGameFrame()},
                                       {"name", seat.inGameNickname()}});
        }
    }
    return {{"players", players},
            {"points",
             team == 1 ? core().Get<FirstTeamRound>().value : core().Get<SecondTeamRound>().value}};
}

void FinalGameScoreAndResultView::ShowRewards() {
    const MatchGains gains = GainsOfThisMatch(isSelfWin());
    // Read from the entity that holds EndMatch, which must also carry MatchPaid by now.
    const int xpToCap = core().Holder<EndMatch>().Get<MatchPaid>().xpToCap;
    set_coinAchievement(isSelfWin() ? Gain(gains.coins) : "0");
    // Shows no more than the cap leaves room for: a gain of 50 with 30 to go reads "+30".
    set_xpAchievement(Gain(std::min(gains.xp, xpToCap)));
    // After a loss the number is printed as it is, so a negative one keeps its own sign.
    set_trophyAchievement(isSelfWin() ? Gain(gains.trophies) : QString::number(gains.trophies));
}

Task FinalGameScoreAndResultView::Celebrate() {
    Audio().Play(AudioService::Applause);
    for (int index = 0; index < std::ssize(kFireworks); ++index) {
        // The wait precedes each burst, so they come about 0.7, 1.4 and 2.1 seconds after the
        // applause starts.
        co_await Delay(0.7s);
        // The screen may have been closed during the wait; the remaining bursts are then dropped.
        if (!isVisible()) {
            break;
        }
        Audio().Play(kFireworks[index]);
        Q_EMIT fireworkBurst(index);
    }
}

}  // namespace zidu
