/*
 * Turns SIGINT and SIGTERM into readiness of one event descriptor, so that quitting is handled by
 * an event loop rather than inside a signal handler.
 */
#include "app/host/quit_signals.h"

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace zidu {

int CatchQuitSignals() {
    // Static, so that the handler, which can capture nothing, still reaches it.
    static const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    }
    struct sigaction action {};
    action.sa_handler = [](int) { ::eventfd_write(descriptor, 1); };
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM}) {
        ::sigaction(number, &action, nullptr);
    }
    return descriptor;
}

}  // namespace zidu
