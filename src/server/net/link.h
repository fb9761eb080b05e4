#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace zidu::server {

struct Peer;

// Since the server started. It never runs backwards, and it is the clock that the clients share.
using Time = std::chrono::duration<double>;

// One client's connection, as the room logic sees it. Neither operation may call back into it.
class Link {
public:
    virtual void Send(std::string message) = 0;
    // A message that several links send as it is, such as a room's broadcast: a connection
    // queues the one text for all of them.
    virtual void SendShared(const std::shared_ptr<const std::string>& message) { Send(*message); }
    // Ends the connection after what was sent. The room logic has forgotten the link by then.
    virtual void Close(std::string_view reason) = 0;
    // A WebSocket ping, which a live client answers with a pong.
    virtual void Ping() {}

    // The room service's record of it, from its opening there until it is closed or lost.
    Peer* roomPeer = nullptr;

protected:
    ~Link() = default;
};

}  // namespace zidu::server
