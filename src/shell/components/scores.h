#pragma once

#include "shell/component.h"

namespace zidu {

// The seat whose card is winning the trick.
struct MaxScorePlayer : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};

// Tricks in this hand.
struct FirstTeamScore : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct SecondTeamScore : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct TotalSet : CoreComponent<Unique> {
    int value = 0;
};
// A team has seven tricks: the hand is over.
struct SetEnded : GameComponent<Unique, AnyAdded> {};

// Hand points in this match, and the hands played.
struct FirstTeamRound : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct SecondTeamRound : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct TotalRound : CoreComponent<Unique> {
    int value = 0;
};

}  // namespace zidu
