#pragma once

#include "shell/cards.h"
#include "shell/component.h"

namespace zidu {

struct CreateCard : GameComponent<DestroyAtCleanup> {};
struct AllCardInstantiated : GameComponent<DestroyAtCleanup> {};
struct AllCardInDeck : GameComponent<Unique> {};

// The seat that will be hakem in the next hand.
struct NextHakem : CoreComponent<Unique> {
    int value = 0;
};
// On the player entity of the seat that names the trump.
struct Hakem : GameComponent<Unique, SelfAdded, SelfRemoved> {};
struct MustSetZidu : GameComponent<AnyAdded, AnyRemoved> {};
// The ZiduType chosen on this client, before it is published.
struct RequestedZidu : GameComponent<Unique, AnyAdded, AnyRemoved> {
    int value = 0;
};
struct Zidu : GameComponent<Unique, AnyAdded> {
    ZiduType value{};
};

// The trump is named, and the master must deal the rest.
struct DealOrder : GameComponent<Unique, DestroyAtCleanup> {};
struct HandStateForDeal : GameComponent<RemoveAtCleanup> {};
struct DeckStateAfterDeal : GameComponent<DestroyAtCleanup> {};
// A seat's hand was applied in this frame.
struct AllCardInHand : GameComponent<Unique, AnyAdded, DestroyAtCleanup> {};

// Asks the master to deal the cards in the order of their ids.
struct TestCards : GameComponent<Unique> {};

}  // namespace zidu
