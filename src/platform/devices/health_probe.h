#pragma once

#include <QUrl>
#include <memory>

#include "platform/devices/reachability_probe.h"

class QNetworkAccessManager;

namespace zidu {

// Asks the room server's /health, and nobody else.
class HealthProbe final : public ReachabilityProbe {
public:
    // `server` is its ws:// or wss:// URL.
    explicit HealthProbe(const QUrl& server);
    ~HealthProbe() override;

    void Check(Answer answer) override;

private:
    QUrl health_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace zidu
