#pragma once

#include <QUrl>
#include <chrono>
#include <memory>

#include "platform/devices/reachability_probe.h"

class QNetworkAccessManager;

namespace zidu {

// Sends a HEAD request to one address, and follows no redirect.
class HttpProbe : public ReachabilityProbe {
public:
    // A transfer that stalls for this long is no answer.
    static constexpr std::chrono::milliseconds kTimeout{4000};

    explicit HttpProbe(QUrl address, std::chrono::milliseconds timeout = kTimeout);
    ~HttpProbe() override;

    bool HasNetwork() const override;
    void Check(Answer answer) override;

private:
    // Any status below 400, unless overridden.
    virtual bool IsAnswer(int status) const;

    QUrl address_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace zidu
