/*
 * Keeps the online session and the local room from being active together, and passes the user id
 * and player properties to both so that they survive a change of mode.
 */
#include "platform/rooms/room_client.h"

namespace zidu {

RoomClient::RoomClient(LocalRoom::Observer localWrites) : local_(*this, std::move(localWrites)) {}

void RoomClient::Connect() {
    local_.Stop();
    if (online_) {
        online_->Connect();
    } else {
        // Scheduled, so that the failure is not raised inside the call to Connect.
        After(0s, [this] { onDisconnected.Raise(DisconnectCause::ExceptionOnConnect); });
    }
}

void RoomClient::EnterOfflineMode() {
    CancelAll();
    if (online_) {
        online_->Disconnect();
    }
    local_.Connect();
}

void RoomClient::SetUserId(const std::string& userId) {
    local_.SetUserId(userId);
    if (online_) {
        online_->SetUserId(userId);
    }
}

void RoomClient::SetPlayerProperties(const PropertyTable& changes) {
    local_.SetPlayerProperties(changes);
    if (online_) {
        online_->SetPlayerProperties(changes);
    }
}

}  // namespace zidu
