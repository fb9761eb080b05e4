#pragma once

#include "shell/component.h"

namespace zidu {

struct LumTotalXp : CoreComponent<Unique> {
    int value = 0;
};
// Counted from 0.
struct LumLevel : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct LumInLevelXp : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct LumReachToMaxXp : CoreComponent<Unique, AnyAdded, AnyRemoved> {};

// On the holder of EndMatch once the match is paid, and so gone with it.
struct MatchPaid : CoreComponent<> {
    // What was left to the cap before the payout; experience beyond it is not kept.
    int xpToCap = 0;
};

}  // namespace zidu
