#pragma once

#include "shell/cards.h"
#include "shell/component.h"

namespace zidu {

struct CardId : GameComponent<> {
    int value = 0;
    static constexpr std::tuple kPrimaryKeys{&CardId::value};
};
struct CardSymbol : GameComponent<> {
    CardSymbolType value{};
};
struct Rank : GameComponent<> {
    int value = 0;
};
// The seat that holds the card, played it or won it.
struct PlayerId : GameComponent<> {
    int value = 0;
};

// A card lies in exactly one of these.
struct DeckState : GameComponent<AnyAdded, SelfAdded> {};
struct HandState : GameComponent<AnyAdded, SelfAdded> {};
struct GroundPileState : GameComponent<AnyAdded, SelfAdded> {};
struct OutStatePile : GameComponent<AnyAdded, SelfAdded> {};

// The seat whose turn it is may play it.
struct PlayableCard : GameComponent<> {};
// It won the last trick.
struct TopCard : GameComponent<Unique> {};

}  // namespace zidu
