#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/engine/clock.h"

namespace zidu {

// The way to one room server: a WebSocket in the game, a virtual network in simulations. It holds
// one connection at a time, and keeps what arrives until it is polled.
class RoomTransport {
public:
    struct Arrival {
        enum class Kind { Opened, Message, Lost };

        Kind kind;
        std::string text;  // the message, or why the connection was lost
        Seconds at;
    };

    virtual ~RoomTransport() = default;

    virtual std::string Address() const = 0;
    // Unlike frame time it runs through pauses and stalls, and unlike wall time it cannot be set.
    virtual Seconds Now() const = 0;

    // Closes the earlier connection first.
    void Open() {
        Close();
        movedTo_.reset();
        Connect();
    }
    // To another process of the same server, which the server named: the server's address, and
    // with it the identity, stay the same. Until the next Open.
    void OpenAt(std::string url) {
        Close();
        movedTo_ = std::move(url);
        Connect();
    }
    // Only after Opened. It is on its way without a further frame.
    virtual void Send(const std::string& message) = 0;
    // What was sent still goes out. Nothing more arrives, not even Lost.
    void Close() {
        Disconnect();
        inbox_.clear();
    }

    std::optional<Arrival> Poll() {
        if (inbox_.empty()) {
            return std::nullopt;
        }
        Arrival arrival = std::move(inbox_.front());
        inbox_.pop_front();
        return arrival;
    }

protected:
    // Where Connect goes instead of the server's address.
    const std::optional<std::string>& movedTo() const { return movedTo_; }
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;

    void Arrive(Arrival::Kind kind, std::string text = {}) {
        inbox_.push_back({kind, std::move(text), Now()});
    }

private:
    std::deque<Arrival> inbox_;
    std::optional<std::string> movedTo_;
};

}  // namespace zidu
