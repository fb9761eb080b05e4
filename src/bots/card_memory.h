#pragma once

#include <set>

#include "shell/cards.h"
#include "shell/component.h"

namespace zidu {

struct Card {
    static constexpr Card WithId(int cardId) { return {cardId, RankOf(cardId), SuitOf(cardId)}; }
    bool operator==(const Card&) const = default;

    int cardId = 0;
    int rank = 0;
    CardSymbolType symbol = CardSymbolType::None;
};

// The cards that this client has published as played in the current hand.
struct CardKnowledgeTracker {
    void MarkCardSeen(const Card& card) { seenCardIds.insert(card.cardId); }

    std::set<int> seenCardIds;
};

// Renewed at every Start.
struct BotCardKnowledgeTracker : GameComponent<Unique> {
    // Mutable: a card is noted in place, which is no change that a system should hear of.
    mutable CardKnowledgeTracker value;
};

struct SmarterBot {
    void ObservePlayedCard(const Card& card, int /*playerIndex*/) { memory.MarkCardSeen(card); }

    int botIndex = 0;
    CardKnowledgeTracker& memory;
};

}  // namespace zidu
