#include "server/net/server_log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>

namespace zidu::server {

void Log(std::string_view line) {
    // fmt::print would throw on a full disk.
    const auto text = fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line);
    std::fputs(text.c_str(), stderr);
}

}  // namespace zidu::server
