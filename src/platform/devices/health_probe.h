#pragma once

#include "platform/devices/http_probe.h"

namespace zidu {

// Asks the room server's /health, and nobody else.
class HealthProbe final : public HttpProbe {
public:
    // `server` is its ws:// or wss:// URL.
    explicit HealthProbe(const QUrl& server, std::chrono::milliseconds timeout = kTimeout);

private:
    bool IsAnswer(int status) const override;
};

}  // namespace zidu
