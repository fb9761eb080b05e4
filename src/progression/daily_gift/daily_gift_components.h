#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// From the player's first level on; never cleared.
struct ActiveCardGameDailyGift : CoreComponent<Unique, AnyAdded> {};

// Whether this gift day's pick has been made.
struct CardGameDailyGiftClaimed : CoreComponent<Unique, AnyAdded> {
    bool value = false;
};
// The player's level, counted from 1.
struct CardGameDailyGiftLevel : CoreComponent<Unique, AnyAdded> {
    int value = 1;
};
// The card set on offer, from 1; set when the popup opens.
struct CardGameDailyGiftToday : CoreComponent<Unique, AnyAdded> {
    int value = 1;
};
// Gift days in a row with a pick.
struct CardGameDailyStreak : CoreComponent<Unique, AnyAdded> {
    static constexpr int kLongest = 7;
    int value = 0;
};

// Replacing it is the pick.
struct SelectedCardGameDailyReward : CoreComponent<Unique> {
    std::string transactionValue;
};

}  // namespace zidu
