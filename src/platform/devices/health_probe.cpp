/*
 * Derives an HTTP address from the room server's socket URL and accepts nothing but status 200
 * from it.
 */
#include "platform/devices/health_probe.h"

namespace zidu {
namespace {

constexpr int kHttpOk = 200;

QUrl HealthAddress(const QUrl& server) {
    QUrl health = server.adjusted(QUrl::RemoveQuery | QUrl::StripTrailingSlash);
    health.setScheme(server.scheme() == "wss" ? "https" : "http");
    // "/game/" has lost its slash above and becomes "/game/health"; a lone "/" is not stripped,
    // and would give "//health".
    health.setPath(health.path() == "/" ? "/health" : health.path() + "/health");
    return health;
}

}  // namespace

HealthProbe::HealthProbe(const QUrl& server, std::chrono::milliseconds timeout)
    : HttpProbe(HealthAddress(server), timeout) {}

// A captive portal's redirect is no answer.
bool HealthProbe::IsAnswer(int status) const { return status == kHttpOk; }

}  // namespace zidu
