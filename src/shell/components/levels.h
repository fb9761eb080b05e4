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

}  // namespace zidu
