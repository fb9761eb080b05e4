#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// 1 is on and 0 is off.
struct MusicState : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct SFXState : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};
struct Haptics : CoreComponent<Unique, AnyAdded> {
    int value = 0;
};

// The locale's code.
struct CoreLanguage : CoreComponent<Unique, AnyAdded> {
    std::string value;
};

}  // namespace zidu
