#pragma once

#include <string>
#include <vector>

#include "protocol/backend/contract.h"

// The live notifications of the signed-in player's socket, which the server does not keep.
namespace zidu::api {

// The content is JSON text of the code's own; `createTimeMs` in Unix milliseconds.
struct Notification {
    std::int64_t code = 0;
    std::string content;
    std::int64_t createTimeMs = 0;
    std::string id;
    bool persistent = false;
    std::string senderId;  // "" for the server
    std::string subject;
};
inline auto LayoutOf(Notification& m) {
    return Layout(Member("code", m.code), Member("content", m.content),
                  Member("create_time_ms", m.createTimeMs), Member("id", m.id),
                  Member("persistent", m.persistent), Member("sender_id", m.senderId),
                  Member("subject", m.subject));
}

// The body of a "notifications" push.
struct Notifications {
    std::vector<Notification> notifications;
};
inline auto LayoutOf(Notifications& m) { return Layout(Member("notifications", m.notifications)); }

}  // namespace zidu::api
