// The floor that the room server is measured against: the least that a relay of rooms over
// WebSocket does, on the same libraries and socket settings. It reads nothing in the messages. The
// path of the upgrade names the room, and each message goes as it came to the room's other members;
// with `--echo`, to its writer too, as the server's protocol has it.
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "bare_server.h"

namespace zidu::bare {
namespace {

class Member;
std::unordered_map<std::string, std::vector<Member*>> rooms;
bool echo = false;

class Member : public std::enable_shared_from_this<Member> {
public:
    explicit Member(Socket socket) : stream_(std::move(socket)) {}

    void Start() {
        http::async_read(stream_.next_layer(), buffer_, request_,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) {
                                 self->Accept();
                             }
                         });
    }

    void Send(const std::shared_ptr<const std::string>& message) {
        queue_.push_back(message);
        if (queue_.size() == 1) {
            WriteNext();
        }
    }

private:
    void Accept() {
        room_ = std::string(request_.target());
        stream_.auto_fragment(false);
        stream_.read_message_max(kMessageBytes);
        stream_.async_accept(request_, [self = shared_from_this()](beast::error_code error) {
            if (!error) {
                rooms[self->room_].push_back(self.get());
                self->ReadNext();
            }
        });
    }

    void ReadNext() {
        stream_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                self->Leave();
                return;
            }
            self->Forward();
            self->ReadNext();
        });
    }

    // One copy of the text for all of them.
    void Forward() {
        const auto message =
            std::make_shared<const std::string>(beast::buffers_to_string(incoming_.cdata()));
        incoming_.clear();
        for (Member* other : rooms[room_]) {
            if (echo || other != this) {
                other->Send(message);
            }
        }
    }

    void WriteNext() {
        stream_.async_write(asio::buffer(*queue_.front()),
                            [self = shared_from_this()](beast::error_code error, size_t) {
                                self->queue_.pop_front();
                                if (!error && !self->queue_.empty()) {
                                    self->WriteNext();
                                }
                            });
    }

    void Leave() {
        auto& members = rooms[room_];
        std::erase(members, this);
        if (members.empty()) {
            rooms.erase(room_);
        }
    }

    websocket::stream<Socket, /*deflateSupported=*/false> stream_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> request_;
    std::string room_;
    beast::flat_buffer incoming_;
    std::deque<std::shared_ptr<const std::string>> queue_;  // the first is being written
};

}  // namespace
}  // namespace zidu::bare

// Takes `--listen ADDRESS:PORT` and `--echo`, and ignores the server's other options.
int main(int argc, char** argv) {
    using namespace zidu::bare;
    for (int index = 1; index < argc; ++index) {
        echo = echo || std::string_view(argv[index]) == "--echo";
    }
    return Run("zidu-bench-relay", argc, argv,
               [](Socket socket) { std::make_shared<Member>(std::move(socket))->Start(); });
}
