#pragma once

#include <span>

#include "shell/cards.h"

namespace zidu {

// The trump of a hakem who ran out of time: the suit whose ranks add up highest.
ZiduType ChooseZidu(std::span<const int> cardIds);

}  // namespace zidu
