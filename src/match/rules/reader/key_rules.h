#pragma once

#include <algorithm>
#include <string_view>

#include "match/rules/match_access.h"
#include "match/rules/room_values.h"
#include "shell/components/match.h"
#include "shell/room_properties_keys.h"

// Each group of keys has a reader, and a table that says which of its rules reads which key.
namespace zidu {

namespace Keys = RoomPropertiesKeys;

// One change. A rule checks the whole value before it acts, and returns whether it could.
struct KeyReader : WorldAccess {
    RoomKey key;
    std::string_view value;
};

enum KeyCondition {
    kAlways = 0,
    kUnlessEmpty = 1 << 0,
    kInAHand = 1 << 1,  // the hand has started and its cards exist
    kPile = kUnlessEmpty | kInAHand,
};

template <class Reader>
struct KeyRule {
    RoomKey key;
    KeyCondition condition;
    bool (Reader::*read)();
};

template <class Reader, size_t count>
bool ApplyByRule(const KeyRule<Reader> (&rules)[count], RoomKey key, std::string_view value) {
    const auto* rule = std::find_if(std::begin(rules), std::end(rules),
                                    [key](const auto& each) { return each.key == key; });
    if (rule == std::end(rules) || ((rule->condition & kUnlessEmpty) != 0 && value.empty())) {
        return true;
    }
    Reader reader{{{}, key, value}};
    const GameContext& game = reader.game;
    const bool inAHand = game.Has<Start>() && game.Count<CardId>() == kCardCount;
    if ((rule->condition & kInAHand) != 0 && !inAHand) {
        return true;
    }
    return (reader.*rule->read)();
}

// Each ignores the keys of the others.
bool ApplyMemberKey(RoomKey key, std::string_view value);
bool ApplyPlayKey(RoomKey key, std::string_view value);
bool ApplyPileKey(RoomKey key, std::string_view value);
bool ApplyScoreKey(RoomKey key, std::string_view value);

}  // namespace zidu
