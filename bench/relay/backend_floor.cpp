// The floor that the backend's sign-in is measured against: the least that an HTTP server on the
// same libraries and socket settings does for the same exchanges. It reads each request whole with
// the library's own parser and answers it with a canned body by its path, the answers of a real
// sign-in that the benchmark gives it, under the head that the backend writes; it opens a socket
// for any upgrade and drops what comes on it. No database, no session, no routes.
#include <fmt/core.h>
#include <fmt/ostream.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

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

// Whole answers, head and body, by path.
std::unordered_map<std::string, std::string> answers;

class Caller : public std::enable_shared_from_this<Caller> {
public:
    explicit Caller(Socket socket) : stream_(std::move(socket)) {}

    void ReadRequest() {
        request_.emplace();
        http::async_read(stream_.next_layer(), buffer_, *request_,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) {
                                 self->Answer();
                             }
                         });
    }

private:
    void Answer() {
        if (websocket::is_upgrade(*request_)) {
            stream_.read_message_max(kMessageBytes);
            stream_.async_accept(*request_, [self = shared_from_this()](beast::error_code error) {
                if (!error) {
                    self->Drop();
                }
            });
            return;
        }
        const auto found = answers.find(std::string(request_->target()));
        if (found == answers.end()) {
            return;  // the connection closes
        }
        asio::async_write(stream_.next_layer(), asio::buffer(found->second),
                          [self = shared_from_this(), keep = request_->keep_alive()](
                              beast::error_code error, size_t) {
                              if (!error && keep) {
                                  self->ReadRequest();
                              }
                          });
    }

    void Drop() {
        stream_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, size_t) {
            self->incoming_.clear();
            if (!error) {
                self->Drop();
            }
        });
    }

    websocket::stream<Socket, /*deflateSupported=*/false> stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request<http::string_body>> request_;
    beast::flat_buffer incoming_;
};

void Accept(asio::basic_socket_acceptor<tcp, Executor>& acceptor) {
    acceptor.async_accept([&acceptor](beast::error_code error, Socket socket) {
        if (error) {
            return;
        }
        std::make_shared<Caller>(std::move(socket))->ReadRequest();
        Accept(acceptor);
    });
}

// Lines of a path, a tab and the JSON body that answers it.
void ReadAnswers(const std::string& file) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        const std::string_view body = std::string_view(line).substr(tab + 1);
        answers[line.substr(0, tab)] = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nCache-Control: "
            "no-store\r\nContent-Length: {}\r\n\r\n{}",
            body.size(), body);
    }
    if (answers.empty()) {
        throw std::runtime_error("no answers in " + file);
    }
}

}  // namespace

// Takes `--listen ADDRESS:PORT` and `--answers FILE`, and ignores the server's other options.
int main(int argc, char** argv) try {
    std::string_view listen = "127.0.0.1:0";
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::string_view(argv[index]) == "--listen") {
            listen = argv[index + 1];
        } else if (std::string_view(argv[index]) == "--answers") {
            ReadAnswers(argv[index + 1]);
        }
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
    // Each accepted socket inherits them, as the server's do.
    acceptor.set_option(tcp::no_delay(true));
    acceptor.set_option(Socket::send_buffer_size(kSendBufferBytes));
    Accept(acceptor);
    fmt::print(stderr, "listening on ws://{}\n", fmt::streamed(acceptor.local_endpoint()));
    io.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zidu-bench-backend-floor: {}\n", error.what());
    return 1;
}
