#pragma once

#include <cstdint>
#include <string>

#include "server/backend/backend_limits.h"
#include "server/rooms/server_limits.h"

namespace zidu::server {

struct Settings {
    std::string address = "127.0.0.1";
    std::uint16_t port = wire::kDefaultPort;
    std::string certificateFile;  // both empty for no TLS
    std::string keyFile;
    // Where clients reach this process, for the others on its database to send them to it: empty
    // for the address that it listens on.
    std::string publicUrl;
    Limits limits;
    BackendSettings backend;
};

// Serves on this thread until SIGTERM or SIGINT. Throws when it cannot start.
void Serve(const Settings& settings);

}  // namespace zidu::server
