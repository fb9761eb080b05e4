#pragma once

#include <QObject>
#include <QThread>
#include <vector>

#include "platform/devices/notifier.h"

namespace zidu {

// The notification service on the desktop's session bus. Without one, nothing is shown.
class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;

    void Show(const std::string& title, const std::string& body) override;
    void Clear() override;

private:
    // Even connecting to the bus may block, so all of it happens on this thread.
    QThread thread_;
    QObject worker_;
    std::vector<uint> shown_;  // the service's ids; the thread's alone
};

}  // namespace zidu
