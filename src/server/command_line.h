#pragma once

#include <optional>
#include <span>

#include "server/net/listener.h"

namespace zidu::server {

// Nothing when it has printed the help or the version. Throws for arguments that make no sense.
std::optional<Settings> ParseCommandLine(std::span<const char* const> arguments);

}  // namespace zidu::server
