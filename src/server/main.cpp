#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>

#include "server/command_line.h"

namespace {

// The usual soft limit is 1,024 files, far below the server's own on connections.
void AllowManyFiles() {
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace zidu::server;
    if (const auto settings = ParseCommandLine({argv + 1, argv + argc})) {
        // Losing the reader of the log must not end the matches.
        std::signal(SIGPIPE, SIG_IGN);
        AllowManyFiles();
        Serve(*settings);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zidu-server: {}\n", error.what());
    return 1;
}
