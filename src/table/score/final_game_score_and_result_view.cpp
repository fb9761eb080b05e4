#include "table/score/final_game_score_and_result_view.h"

#include "progression/levels/level_up_service.h"
#include "shell/components/boosters.h"
#include "shell/components/levels.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/scores.h"
#include "shell/format/number_formatter.h"
#include "shell/services/audio.h"
#include "shell/ui_signals.h"
#include "social/boards/leaderboard_service.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr std::array kFireworks{AudioService::FireWork1, AudioService::FireWork2,
                                AudioService::FireWork3};
constexpr int kXpBoosterFactor = 2;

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
    const int winner = core().Get<EndMatch>().value_winnerTeam;
    set_winners(DescribeTeam(winner));
    set_losers(DescribeTeam(winner == 1 ? 2 : 1));
    set_isSelfWin(winner == TeamOf(SpotAt(0).SpotId));
    ShowRewards();
    SendSignal(Signals::ShowGameScoreView);
}

QVariantMap FinalGameScoreAndResultView::DescribeTeam(int team) const {
    QVariantList players;
    for (int index = 0; index < kSeatCount; ++index) {
        if (const spot& seat = SpotAt(index); TeamOf(seat.SpotId) == team) {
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
    const int map = core().Get<SelectedMap>().Value;
    const LevelUpService& levels = LevelUpService::instance();
    const int trophies =
        LeaderboardService::instance().GetTrophyDelta(std::to_string(map), isSelfWin());
    const int xpToCap = core().Holder<EndMatch>().Get<MatchPaid>().xpToCap;
    if (isSelfWin()) {
        const int factor = core().Has<XpBoosterSelected>() ? kXpBoosterFactor : 1;
        set_coinAchievement(Gain(core().EntityWith<&Map::value>(map).Get<MapReward>().value));
        set_xpAchievement(Gain(std::min(factor * levels.GetWinMapXp(map), xpToCap)));
        set_trophyAchievement(Gain(trophies));
    } else {
        // The payout doubles only a win's experience.
        set_coinAchievement("0");
        set_xpAchievement(Gain(std::min(levels.GetLossMapXp(map), xpToCap)));
        set_trophyAchievement(QString::number(core().Has<TrophyBoosterSelected>() ? 0 : trophies));
    }
}

Task FinalGameScoreAndResultView::Celebrate() {
    Audio().Play(AudioService::Clab);
    for (int index = 0; index < std::ssize(kFireworks); ++index) {
        co_await Delay(0.7s);
        if (!isVisible()) {
            break;
        }
        Audio().Play(kFireworks[index]);
        Q_EMIT fireworkBurst(index);
    }
}

}  // namespace zidu
