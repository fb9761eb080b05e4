#include "match/match_features.h"
#include "match/rules/match_access.h"
#include "match/rules/reader/key_rules.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/room_properties_keys.h"

namespace zidu {
namespace {

struct RemoveComponentsForEndTurnSystem : ReactiveSystem<Added<EndRound>> {
    void Execute(Batch) {
        for (const Entity player : game.With<Player>()) {
            player.Clear<Timer, Turn, CanSetInput>();
        }
    }
};

// The master's word may have come first, and a second EndMatch would be a second payout. A
// quitter's match has no end.
struct CheckWinnerInRoundMapsSystem : ReactiveSystem<Added<EndRound>> {
    bool Filter(Entity) const { return !core.Has<EndMatch>() && !IsQuitting(); }

    void Execute(Batch) {
        if (HandPointsOf(1) >= MatchTarget()) {
            core.Set<EndMatch>(1);
            Log::Info("team one win");
        } else if (HandPointsOf(2) >= MatchTarget()) {
            core.Set<EndMatch>(2);
            Log::Info("team two win");
        }
        // The winner that came with the points was left until now.
        const std::string_view winner = TakenText(Keys::EndMatch);
        if (core.Has<EndMatch>() && !winner.empty()) {
            ApplyScoreKey(Keys::EndMatch, winner);
        }
    }
};

}  // namespace

Feature EndGameFeature() {
    return Feature::Of<RemoveComponentsForEndTurnSystem, CheckWinnerInRoundMapsSystem>();
}

}  // namespace zidu
