/*
 * Holds counts of the matches begun, won and lost, and the streaks, both overall and by mode. Each
 * value is a Unique component of its own with one int that starts at 0. Nothing here ties the
 * values together, so code that changes one must also set those that depend on it, such as
 * WinRatio after TotalGames.
 */
#pragma once

#include "shell/component.h"

namespace zidu {

// Matches begun.
struct TotalGames : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct TotalGameOnline : CoreComponent<Unique> {
    int value = 0;
};
struct TotalGameOffline : CoreComponent<Unique> {
    int value = 0;
};
struct TotalGameFakeOnline : CoreComponent<Unique> {
    int value = 0;
};

struct GameWon : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct GameLoss : CoreComponent<Unique> {
    int value = 0;
};
// Per cent of TotalGames.
struct WinRatio : CoreComponent<Unique, AnyAdded> {
    // A whole number: 3 wins in 4 games are 75, not 0.75.
    int value = 0;
};

struct CurrentStreak : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct LongestStreak : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
// From here on the streaks are split by mode and carry no AnyAdded, unlike the two above.
struct CurrentWinStreakOnline : CoreComponent<Unique> {
    int value = 0;
};
struct BestWinStreakOnline : CoreComponent<Unique> {
    int value = 0;
};
struct CurrentLossStreakOnline : CoreComponent<Unique> {
    int value = 0;
};
struct WorstLossStreakOnline : CoreComponent<Unique> {
    int value = 0;
};
struct CurrentWinStreakOffline : CoreComponent<Unique> {
    int value = 0;
};
struct BestWinStreakOffline : CoreComponent<Unique> {
    int value = 0;
};
struct CurrentLossStreakOffline : CoreComponent<Unique> {
    int value = 0;
};
struct WorstLossStreakOffline : CoreComponent<Unique> {
    int value = 0;
};
// The bot-filled mode's streaks: declared like the others, but nothing sets or stores them, so
// their readers never fire.
struct CurrentWinStreakFakeOnline : CoreComponent<Unique> {
    int value = 0;
};
struct BestWinStreakFakeOnline : CoreComponent<Unique> {
    int value = 0;
};
struct CurrentLossStreakFakeOnline : CoreComponent<Unique> {
    int value = 0;
};
struct WorstLossStreakFakeOnline : CoreComponent<Unique> {
    int value = 0;
};

}  // namespace zidu
