#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/cards.h"

// How a bot decides. It sees every hand and uses no chance: the same table gives the same card.
namespace zidu::bots {

// The table when a bot is to play. Cards are ids.
struct Situation {
    int seat = 1;
    CardSymbolType trump = CardSymbolType::None;
    CardSymbolType led = CardSymbolType::None;
    int turnCounter = 1;  // the place of the bot's card in the trick
    // By seat - 1. The hands are in ascending order.
    std::array<std::vector<int>, kSeatCount> hands;
    std::array<std::optional<int>, kSeatCount> played;
};

struct Choice {
    std::optional<int> card;
    std::string_view cause;  // for the log; may be empty
};

// The suit whose ranks add up highest.
ZiduType ChooseZidu(std::span<const int> cards);

// A lead that should take the trick.
Choice PlayHighOpeningCard(const Situation& table);
// A low lead into a suit in which the partner should take the trick.
Choice PlayHighOpeningCardForTeammate(const Situation& table);
// A following card that should take the trick.
Choice PlayHighCard(const Situation& table);
// The card to give away. None only from an empty hand.
Choice PlayLowestCard(const Situation& table);

}  // namespace zidu::bots
