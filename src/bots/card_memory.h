#pragma once

#include <set>

#include "shell/cards.h"
#include "shell/component.h"

namespace zidu {

struct Card {
    static constexpr Card WithId(int cardId) { return {cardId, RankOf(cardId), SuitOf(cardId)}; }
    bool operator==(const Card&) const = default;

    int CardId = 0;
    int Rank = 0;
    CardSymbolType Symbol = CardSymbolType::None;
};

// The cards that this client has published as played in the current hand.
struct CardKnowledgeTracker {
    void MarkCardSeen(const Card& card) { SeenCardIds.insert(card.CardId); }

    std::set<int> SeenCardIds;
};

// Renewed at every Start.
struct BotCardKnowledgeTracker : GameComponent<Unique> {
    // Mutable: a card is noted in place, which is no change that a system should hear of.
    mutable CardKnowledgeTracker value;
};

struct SmarterBot {
    void ObservePlayedCard(const Card& card, int /*playerIndex*/) { Memory.MarkCardSeen(card); }

    int BotIndex = 0;
    CardKnowledgeTracker& Memory;
};

}  // namespace zidu
