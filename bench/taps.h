#pragma once

#include <span>

namespace zidu {

// Walks a fresh game from its menu through the buttons named, in turn, and prints the centre of
// each as a fraction of the window's width and height, so that the real game can be driven from
// outside. Returns the process's status.
int PrintTaps(std::span<char*> names);

}  // namespace zidu
