/*
 * Chooses and plays a card for the bot that holds the turn, through a selector over three rules in
 * falling order of preference. Each rule is wrapped by Action, which reads the table afresh, asks
 * the rule for a choice and raises the play on the card's entity. A rule without a card reports
 * Failure, which sends the selector on to the next one.
 */
#include "bots/bot_behavior_tree_service.h"

#include <algorithm>

#include "shell/components/cards.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

using namespace bots;
using behaviour::Status;

Choice ChooseCardForTeammateInFirstTurnAction(const Situation& table) {
    return table.turnCounter == 1 ? PlayHighOpeningCardForTeammate(table) : Choice{};
}

Choice ChooseSelfWinningCardAction(const Situation& table) {
    return table.turnCounter == 1 ? PlayHighOpeningCard(table) : PlayHighCard(table);
}

Choice ChooseLowestCardAction(const Situation& table) { return PlayLowestCard(table); }

}  // namespace

BotBehaviorTreeService::BotBehaviorTreeService()
    : botBehaviorTree(behaviour::Selector({Action(ChooseCardForTeammateInFirstTurnAction),
                                           Action(ChooseSelfWinningCardAction),
                                           Action(ChooseLowestCardAction)})) {}

// The node captures `this` and is stored in the service's own tree, so the service must stay at
// one address while the tree lives.
behaviour::Node BotBehaviorTreeService::Action(Rule rule) {
    return [this, rule] {
        const auto table = ReadSituation();
        const Choice choice = table ? rule(*table) : Choice{};
        // Logged before the card is tested, because a rule that declines may give its cause too.
        if (logActionCause && !choice.cause.empty()) {
            Log::Info("action cause : {}", choice.cause);
        }
        if (!choice.card) {
            return Status::Failure;
        }
        game.EntityWith<&CardId::value>(*choice.card).Raise<RoomServerMessageSelectedCard>();
        return Status::Success;
    };
}

// None when the hand ended in the frame in which the run was asked for.
std::optional<Situation> BotBehaviorTreeService::ReadSituation() const {
    const GameEntity bot = game.Holder<Turn>();
    if (!bot.Has<Player, BotPlayer>()) {
        return std::nullopt;
    }
    Situation table{.seat = bot.Get<Player>().id,
                    .trump = SuitOf(game.Get<Zidu>().value),
                    .led = game.Get<Zamine>().value,
                    .turnCounter = game.Get<TurnCounter>().value};
    for (const GameEntity card : game.With<HandState, CardId, PlayerId>()) {
        // Player ids count from 1 and the arrays from 0; `at` throws std::out_of_range for an id
        // outside the seats.
        table.hands.at(card.Get<PlayerId>().value - 1).push_back(card.Get<CardId>().value);
    }
    for (const GameEntity card : game.With<GroundPileState, CardId, PlayerId>()) {
        table.played.at(card.Get<PlayerId>().value - 1) = card.Get<CardId>().value;
    }
    // Sorted so that choices which break ties by position come out alike, whatever order the
    // entities were visited in.
    std::ranges::for_each(table.hands, std::ranges::sort);
    return table;
}

}  // namespace zidu
