#pragma once

#include <string>
#include <vector>

#include "shell/component.h"

namespace zidu {

struct Player : GameComponent<> {
    int id = 0;  // the seat, 1 to 4
    std::string userId;
    static constexpr std::tuple kPrimaryKeys{&Player::id, &Player::userId};
};
struct Self : GameComponent<Unique> {};
struct BotPlayer : GameComponent<> {};
struct Winner : GameComponent<AnyAdded> {};

// Team one is seats 1 and 3.
struct Team : GameComponent<> {
    int value = 0;
};
struct TeamOne : GameComponent<> {};
struct TeamTwo : GameComponent<> {};

// The local player in the current or last match.
struct SelfPlayerId : CoreComponent<Unique> {
    int valueId = 0;
    std::string valueUserId;
};
struct SelfPlayerTeam : CoreComponent<Unique> {
    int value = 0;
};

// By seat - 1, non-zero where a bot plays.
struct DicPlayers : GameComponent<Unique> {
    std::vector<int> value;
};
struct BotPlayersBeforeStart : CoreComponent<Unique> {
    std::vector<int> value;
};

struct LastMasterClientUserId : GameComponent<Unique> {
    std::string value;
};
// A player left the match for good.
struct PlayerLeaveTheGame : CoreComponent<Unique> {
    std::string valueUserId;
};

}  // namespace zidu
