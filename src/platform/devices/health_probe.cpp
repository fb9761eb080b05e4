#include "platform/devices/health_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zidu {
namespace {

constexpr int kTimeoutMs = 4000;
constexpr int kHttpOk = 200;

}  // namespace

HealthProbe::HealthProbe(const QUrl& server)
    : health_(server.adjusted(QUrl::RemoveQuery | QUrl::StripTrailingSlash)),
      network_(std::make_unique<QNetworkAccessManager>()) {
    health_.setScheme(server.scheme() == "wss" ? "https" : "http");
    health_.setPath(health_.path() == "/" ? "/health" : health_.path() + "/health");
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(kTimeoutMs);
    // A captive portal's redirect is no answer.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HealthProbe::~HealthProbe() = default;

void HealthProbe::Check(Answer answer) {
    QNetworkReply* reply = network_->head(QNetworkRequest(health_));
    QObject::connect(
        reply, &QNetworkReply::finished, network_.get(), [reply, answer = std::move(answer)] {
            answer(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == kHttpOk);
        });
}

}  // namespace zidu
