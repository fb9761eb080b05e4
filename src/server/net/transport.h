#pragma once

#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/net/connection.h"

namespace zidu::server {

// A message to write, with a text of its own or one that it shares with other connections.
struct Outgoing {
    std::string own;
    std::shared_ptr<const std::string> shared;

    std::string_view text() const { return shared ? std::string_view(*shared) : own; }
};

// A plain socket's connection. Until `BeginMessages` it is the socket itself. Then it writes the
// server's messages as frames of its own, at once and without a completion while the socket takes
// them, and what waits in one send of all of it; a pong or a close takes its turn behind them.
class Transport {
public:
    using executor_type = Executor;
    using next_layer_type = Socket;

    explicit Transport(Socket socket) : socket_(std::move(socket)) {}

    executor_type get_executor() noexcept { return socket_.get_executor(); }
    Socket& next_layer() { return socket_; }
    const Socket& next_layer() const { return socket_; }

    // The connection is open for messages; `owner` keeps it alive while a write waits.
    void BeginMessages(std::weak_ptr<void> owner) { owner_ = std::move(owner); }

    // Before messages: what the socket takes of `pieces` at once, without waiting; 0 after closing
    // it for an error.
    size_t SendNow(std::span<iovec> pieces) { return Write(pieces.data(), pieces.size()); }

    // Bytes that wait for the socket: the server's messages and what the stream wrote among them.
    size_t Unsent() const { return unsent_; }

    // After a close frame, nothing more goes out. A socket that fails is closed, which fails the
    // pending read as well.
    void Send(Outgoing message) { SendFrame('\x81', std::move(message)); }  // the whole of a text

    // A ping, its answer, or the close: after what waits, as the server's own messages go.
    void SendPong(std::string_view payload) { SendFrame('\x8a', {.own = std::string(payload)}); }
    void SendPing() { SendFrame('\x89', {}); }
    void SendClose(std::uint16_t code) {
        SendFrame('\x88', {.own = {static_cast<char>(code >> 8), static_cast<char>(code)}});
        closed_ = true;
    }

    // Runs `step` once every byte that waits has gone, or the socket has failed.
    template <class Step>
    void WhenSent(Step step) {
        if (waiting_.empty()) {
            step();
        } else {
            afterDrain_ = std::make_unique<StepOf<Step>>(std::move(step));
        }
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        socket_.async_read_some(buffers, std::forward<Handler>(handler));
    }

    // Before messages: the answers that do not go out at once. After, a write would fall among
    // the frames queued.
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        assert(owner_.expired() && "a write after the messages began");
        socket_.async_write_some(buffers, std::forward<Handler>(handler));
    }

private:
    // The most that one send gathers.
    static constexpr size_t kFramesASend = 32;

    struct Frame {
        std::array<char, 10> head{};
        std::uint8_t headBytes = 0;
        Outgoing body;

        size_t size() const { return headBytes + body.text().size(); }
    };

    // A frame of a server: final, unmasked.
    void SendFrame(char first, Outgoing message) {
        if (closed_ || !socket_.is_open()) {
            return;
        }
        Frame frame{.body = std::move(message)};
        const size_t size = frame.body.text().size();
        frame.head[0] = first;
        if (size < 126) {
            frame.head[1] = static_cast<char>(size);
            frame.headBytes = 2;
        } else if (size <= 0xffff) {
            frame.head[1] = 126;
            frame.headBytes = 4;
        } else {
            frame.head[1] = 127;
            frame.headBytes = 10;
        }
        for (int byte = 0; byte < frame.headBytes - 2; ++byte) {
            frame.head[frame.headBytes - 1 - byte] = static_cast<char>(size >> (8 * byte));
        }
        Add(std::move(frame));
    }

    // What waits for the writes.
    struct Task {
        virtual ~Task() = default;
        virtual void Run() = 0;
    };
    template <class Step>
    struct StepOf final : Task {
        explicit StepOf(Step step) : step(std::move(step)) {}
        void Run() override { step(); }
        Step step;
    };

    void Add(Frame frame) {
        unsent_ += frame.size();
        if (!waiting_.empty()) {
            waiting_.push_back(std::move(frame));
            return;
        }
        // The usual: alone, and written whole at once.
        const std::string_view body = frame.body.text();
        std::array<iovec, 2> pieces{
            {{frame.head.data(), frame.headBytes}, {const_cast<char*>(body.data()), body.size()}}};
        const size_t written = Write(pieces.data(), pieces.size());
        if (written == frame.size()) {
            unsent_ -= written;
        } else if (socket_.is_open()) {
            waiting_.push_back(std::move(frame));
            Consume(written);
            WaitToWrite();
        }
    }

    // What the socket took of these, without waiting; 0 after closing it for an error.
    size_t Write(iovec* pieces, size_t count) {
        msghdr message{};
        message.msg_iov = pieces;
        message.msg_iovlen = count;
        for (;;) {
            const ssize_t written =
                ::sendmsg(socket_.native_handle(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written >= 0) {
                return static_cast<size_t>(written);
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return 0;
            }
            if (errno != EINTR) {
                Fail();
                return 0;
            }
        }
    }

    void WriteWaiting() {
        while (!waiting_.empty() && socket_.is_open()) {
            std::array<iovec, 2 * kFramesASend> pieces;
            size_t count = 0;
            size_t skip = sentOfFirst_;
            for (size_t index = first_; index < waiting_.size() && count + 2 <= pieces.size();
                 ++index) {
                const Frame& frame = waiting_[index];
                const std::string_view body = frame.body.text();
                const std::string_view parts[] = {{frame.head.data(), frame.headBytes}, body};
                for (std::string_view part : parts) {
                    const size_t skipped = std::min(skip, part.size());
                    skip -= skipped;
                    if (part.size() > skipped) {
                        pieces[count++] = {const_cast<char*>(part.data() + skipped),
                                           part.size() - skipped};
                    }
                }
            }
            const size_t written = Write(pieces.data(), count);
            if (written == 0) {
                if (socket_.is_open()) {
                    WaitToWrite();
                }
                return;
            }
            Consume(written);
        }
        Drained();
    }

    // Drops what the socket took from the front of the waiting frames.
    void Consume(size_t bytes) {
        unsent_ -= bytes;
        bytes += sentOfFirst_;
        while (first_ < waiting_.size() && bytes >= waiting_[first_].size()) {
            bytes -= waiting_[first_++].size();
        }
        sentOfFirst_ = bytes;
        if (first_ == waiting_.size()) {
            waiting_ = {};
            first_ = 0;
        }
    }

    void WaitToWrite() {
        socket_.async_wait(Socket::wait_write,
                           [this, owner = owner_.lock()](boost::system::error_code error) {
                               if (error) {
                                   Fail();
                               } else {
                                   WriteWaiting();
                               }
                           });
    }

    void Fail() {
        boost::system::error_code ignored;
        socket_.close(ignored);
        waiting_ = {};
        first_ = 0;
        sentOfFirst_ = 0;
        unsent_ = 0;
        Drained();
    }

    void Drained() {
        if (waiting_.empty() && afterDrain_) {
            std::exchange(afterDrain_, {})->Run();
        }
    }

    Socket socket_;
    std::weak_ptr<void> owner_;
    bool closed_ = false;         // by a close frame
    std::vector<Frame> waiting_;  // from `first_`, the first with `sentOfFirst_` bytes sent
    size_t first_ = 0;
    size_t sentOfFirst_ = 0;
    size_t unsent_ = 0;
    std::unique_ptr<Task> afterDrain_;
};

}  // namespace zidu::server
