#pragma once

#include "shell/component.h"

namespace zidu {

struct LUM_TotalXp : CoreComponent<Unique> {
    int Value = 0;
};
// Counted from 0.
struct LUM_Level : CoreComponent<Unique, AnyAdded> {
    int Value = 0;
};
struct LUM_InLevelXp : CoreComponent<Unique, AnyAdded> {
    int Value = 0;
};
struct LUM_ReachToMaxXp : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

// On the holder of EndMatch once the match is paid, and so gone with it.
struct MatchPaid : CoreComponent<> {
    // What was left to the cap before the payout; experience beyond it is not kept.
    int xpToCap = 0;
};

}  // namespace zidu
