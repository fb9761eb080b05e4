/*
 * Makes bots wait a while and then act. An added Turn or MustSetZidu puts a BotActionTimer on the
 * bot, each DeltaTime advances it, and when it runs out the bot requests a trump or raises
 * BotAction, which restarts the behaviour tree. The two clock systems share that timer and divide
 * its cases by MustSetZidu, so a frame advances it at most once. The clock for a card runs without
 * regard to who is master, while playing the card is left to the master.
 */
#include "bots/bot_behavior_tree_service.h"
#include "bots/bots_features.h"
#include "platform/rooms/room_client.h"
#include "shell/components/bots.h"
#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"

namespace zidu {
namespace {

// The first lead of a hand waits for the deal to be shown.
constexpr double kExtraSecondsForFirstLead = 3.0;

// The timer is taken from its former holder first, so that the new wait starts from 0 and the old
// clock does not go on running.
void StartThinking(GameContext& game, GameEntity bot) {
    game.Holder<BotActionTimer>().Clear<BotActionTimer>();
    bot.Add<BotActionTimer>(0.0);
}

struct ThinkClockSystem : ReactiveSystem<Added<DeltaTime>> {
    const ZiduConfig& config = GameConfigService::instance().config;

    // None in a frame in which a time-out is handled.
    GameEntity Thinker() {
        return game.Has<TimeOut>() ? GameEntity{} : game.Holder<BotActionTimer>();
    }

    // True, and the clock gone, once it had reached the limit before this frame.
    bool RunClock(GameEntity bot, double limit) {
        // The test comes before the frame is added: with a limit of 1.0 and frames of 0.4, the
        // clock reaches 1.2 on the third call and the fourth returns true.
        const double elapsed = bot.Get<BotActionTimer>().value;
        if (elapsed < limit) {
            bot.Replace<BotActionTimer>(elapsed + game.Get<DeltaTime>().value);
            return false;
        }
        bot.Remove<BotActionTimer>();
        return true;
    }
};

// On every client, so that whichever is master when the time is up can play.
struct AddTimerForBotTurnSystem : ReactiveSystem<Added<Turn>> {
    bool Filter(Entity player) {
        return player.Has<BotPlayer>() && !player.Has<Self>() && !game.Has<TimeOut>();
    }
    void Execute(Entity bot) { StartThinking(game, bot); }
};

struct BotSetZiduSystem : ReactiveSystem<Added<MustSetZidu>> {
    bool Filter(Entity hakem) {
        return hakem.Has<BotPlayer>() && RoomClient::instance().IsMasterClient() &&
               !game.Has<Zidu>();
    }
    void Execute(Entity bot) { StartThinking(game, bot); }
};

struct IncreaseBotSetZiduTimerSystem : ThinkClockSystem {
    void Execute(Batch) {
        const GameEntity hakem = Thinker();
        if (!hakem.Has<MustSetZidu>() || hakem.Has<Turn>()) {
            return;
        }
        // A player who is no longer a bot loses the clock without a request being made.
        if (!hakem.Has<BotPlayer>()) {
            hakem.Remove<BotActionTimer>();
        } else if (RunClock(hakem, config.BotTimeForSetZidu)) {
            game.Replace<RequestedZidu>(static_cast<int>(bots::ChooseZidu(DealtCards())));
        }
    }

    // Only the hakem holds any before the trump is named.
    std::vector<int> DealtCards() {
        std::vector<int> cards;
        for (const GameEntity card : game.With<HandState, CardId>()) {
            cards.push_back(card.Get<CardId>().value);
        }
        return cards;
    }
};

struct IncreaseOfflineBotTimerSystem : ThinkClockSystem {
    void Execute(Batch) {
        const GameEntity bot = Thinker();
        if (!bot || bot.Has<MustSetZidu>() || !game.Has<Turn>()) {
            return;
        }
        // The turn may have passed to someone who is not a bot while the clock was running; the
        // clock is then dropped.
        if (!game.Holder<Turn>().Has<BotPlayer>()) {
            bot.Remove<BotActionTimer>();
        } else if (RunClock(bot, config.MaxBotTimeForOfflineAction +
                                     (IsFirstLead() ? kExtraSecondsForFirstLead : 0))) {
            bot.Raise<BotAction>();
        }
    }

    // Either component may be absent; then the answer is false and the bot waits the ordinary
    // time.
    bool IsFirstLead() {
        const auto* tricks = core.Find<TotalSet>();
        const auto* place = game.Find<TurnCounter>();
        return tricks && tricks->value == 0 && place && place->value == 1;
    }
};

struct BotSelectHandCardBotLevel1System : ReactiveSystem<Added<BotAction>> {
    // Asked when the time is up, not when the clock starts, because the master may have changed in
    // between.
    bool Filter(Entity) {
        return game.Holder<Turn>().Has<BotPlayer>() && RoomClient::instance().IsMasterClient();
    }
    void Execute(Batch) { BotBehaviorTreeService::instance().botBehaviorTree.Restart(); }
};

}  // namespace

Feature BotFeature() {
    return Feature::Of<AddTimerForBotTurnSystem, BotSetZiduSystem, IncreaseBotSetZiduTimerSystem,
                       IncreaseOfflineBotTimerSystem, BotSelectHandCardBotLevel1System>();
}

}  // namespace zidu
