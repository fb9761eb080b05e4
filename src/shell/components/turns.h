#pragma once

#include "shell/cards.h"
#include "shell/component.h"

namespace zidu {

// On the player entity of the seat that is to play.
struct Turn : GameComponent<Unique, AnyAdded, AnyRemoved> {};
// On the local player's entity while a card may be chosen.
struct CanSetInput : GameComponent<Unique, AnyAdded, AnyRemoved> {};
// Which card of the trick comes next, 1 to 4.
struct TurnCounter : GameComponent<Unique> {
    int value = 0;
};
// The led suit.
struct Zamine : GameComponent<Unique, AnyAdded> {
    CardSymbolType value{};
};

}  // namespace zidu
