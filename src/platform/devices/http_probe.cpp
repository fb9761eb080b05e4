/*
 * Sends a HEAD request to one address and reports through a callback whether the status counts as
 * an answer, which a subclass may judge by its own rule.
 */
#include "platform/devices/http_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <algorithm>

namespace zidu {
namespace {

constexpr int kFirstErrorStatus = 400;

}  // namespace

HttpProbe::HttpProbe(QUrl address, std::chrono::milliseconds timeout)
    : address_(std::move(address)), network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(static_cast<int>(timeout.count()));
    // A redirect comes back as its own status, such as 302, for IsAnswer to judge.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpProbe::~HttpProbe() = default;

bool HttpProbe::HasNetwork() const {
    // A server on this machine needs no network; for others, one address beyond loopback is
    // enough.
    const QString host = address_.host();
    return host == "localhost" || QHostAddress(host).isLoopback() ||
           !std::ranges::all_of(QNetworkInterface::allAddresses(), &QHostAddress::isLoopback);
}

void HttpProbe::Check(Answer answer) {
    QNetworkReply* reply = network_->head(QNetworkRequest(address_));
    // The connection belongs to network_ and ends with it, so a late reply does not reach a
    // destroyed probe.
    QObject::connect(
        reply, &QNetworkReply::finished, network_.get(), [this, reply, answer = std::move(answer)] {
            // There is no status when no HTTP response came, as after a timeout.
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            answer(status.isValid() && IsAnswer(status.toInt()));
        });
}

bool HttpProbe::IsAnswer(int status) const { return status < kFirstErrorStatus; }

}  // namespace zidu
