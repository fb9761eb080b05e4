#pragma once

#include <vector>

#include "shell/component.h"

namespace zidu {

// The difficulty picked for an offline match.
struct BotLevel1 : CoreComponent<Unique, AnyAdded> {};
struct BotLevel2 : CoreComponent<Unique, AnyAdded> {};
struct BotLevel3 : CoreComponent<Unique, AnyAdded> {};

// On the player entity of the bot that is thinking; seconds.
struct BotActionTimer : GameComponent<Unique> {
    double value = 0;
};
struct BotAction : GameComponent<RemoveAtCleanup> {};
struct PlayerHandCards : GameComponent<> {
    std::vector<int> cardEntityIds;
};

}  // namespace zidu
