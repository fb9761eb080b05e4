#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/messages.h"

namespace zidu::server {

// Unguessable on a real server, seeded in a simulation.
using Entropy = std::function<std::uint64_t()>;

std::uint64_t SecureBits();

// The claimed identity when its secret proves it, else a new one. An id is a hash of its secret,
// so the server stores nothing, has no key to lose, and honours ids across restarts.
wire::Welcome Identify(const wire::Hello& claim, const Entropy& entropy);

}  // namespace zidu::server
