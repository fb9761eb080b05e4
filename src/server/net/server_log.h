#pragma once

#include <string_view>

namespace zidu::server {

// A line on standard error. Never pass it anything that a peer sent.
void Log(std::string_view line);

}  // namespace zidu::server
