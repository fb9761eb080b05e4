#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/devices/notifier.h"
#include "platform/engine/singleton.h"

namespace zidu {

struct PendingNotification {
    enum class Trigger { Calendar, TimeInterval };

    std::string id;
    std::string title;
    std::string body;
    int badge = 0;
    Trigger trigger = Trigger::TimeInterval;
    UtcTime due;
    UtcTime::duration repeatEvery{};  // zero for one that comes once
};

// The local notifications that wait for their time. They are kept in the player's folder, and
// shown only while the game's process runs.
class NotificationCenter : public Singleton<NotificationCenter>, private Owner {
public:
    // A file that cannot be read is logged and counts as empty.
    explicit NotificationCenter(std::shared_ptr<Notifier> notifier);

    void Schedule(PendingNotification notification);
    void Cancel(std::string_view id);
    void CancelAll();
    const std::vector<PendingNotification>& Pending() const { return pending_; }

    void ClearDelivered() { notifier_->Clear(); }

    // Every frame does this. While the game is paused, whoever runs it must.
    void DeliverDue();

    Event<const PendingNotification&> onDelivered;

private:
    void Load();
    void Save();

    Engine& engine_ = Engine::Current();
    std::shared_ptr<Notifier> notifier_;
    std::vector<PendingNotification> pending_;
    bool changed_ = false;
};

}  // namespace zidu
