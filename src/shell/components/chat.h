#pragma once

#include "shell/component.h"

namespace zidu {

// The picker is open, and the cards take no input.
struct ChatViewShow : CoreComponent<Unique, AnyAdded, AnyRemoved> {};
// The local player's own bubble is showing.
struct ChatOrEmoteShowing : CoreComponent<Unique> {};

}  // namespace zidu
