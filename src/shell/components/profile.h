#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

struct NickName : CoreComponent<Unique, AnyAdded> {
    std::string value;
};
struct Country : CoreComponent<Unique, AnyAdded> {
    std::string value;
};
// The coin balance.
struct Currency : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct Gem : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};

// Places in the lists of pictures; -1 for one that is in none.
struct PlayerAvatarIndex : CoreComponent<Unique> {
    int value = 0;
};
struct PlayerAvatarBorderIndex : CoreComponent<Unique> {
    int value = 0;
};
struct CardBackIndex : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};

// The catalog keys picked in the profile editor and not yet confirmed.
struct SuggestedAvatar : CoreComponent<Unique> {
    std::string value;
};
struct SuggestedFrame : CoreComponent<Unique> {
    std::string value;
};

}  // namespace zidu
