// The floor that the room server is measured against: the least that a relay of rooms over
// WebSocket does, on the same libraries and socket settings. It reads nothing in the messages. The
// path of the upgrade names the room, and each message goes as it came to the room's other members;
// with `--echo`, to its writer too, as the server's protocol has it.
#include <fmt/core.h>
#include <fmt/ostream.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;

// As the server's defaults.
constexpr size_t kMessageBytes = 16 * 1024;
constexpr int kSendBufferBytes = 128 * 1024 / 4;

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

void Accept(asio::basic_socket_acceptor<tcp, Executor>& acceptor) {
    acceptor.async_accept([&acceptor](beast::error_code error, Socket socket) {
        if (error) {
            return;
        }
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(Socket::send_buffer_size(kSendBufferBytes), ignored);
        std::make_shared<Member>(std::move(socket))->Start();
        Accept(acceptor);
    });
}

}  // namespace

// Takes `--listen ADDRESS:PORT` and `--echo`, and ignores the server's other options.
int main(int argc, char** argv) try {
    std::string_view listen = "127.0.0.1:0";
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--listen" && index + 1 < argc) {
            listen = argv[index + 1];
        }
        echo = echo || std::string_view(argv[index]) == "--echo";
    }
    const size_t colon = listen.rfind(':');
    std::signal(SIGPIPE, SIG_IGN);
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    asio::io_context io{1};
    asio::basic_socket_acceptor<tcp, Executor> acceptor(
        io.get_executor(),
        {asio::ip::make_address(listen.substr(0, colon)),
         static_cast<std::uint16_t>(std::stoi(std::string(listen.substr(colon + 1))))});
    Accept(acceptor);
    fmt::print(stderr, "listening on ws://{}\n", fmt::streamed(acceptor.local_endpoint()));
    io.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zidu-bench-relay: {}\n", error.what());
    return 1;
}
