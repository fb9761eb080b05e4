// The floor that the backend's sign-in is measured against: the least that an HTTP server on the
// same libraries and socket settings does for the same exchanges. It reads each request whole with
// the library's own parser and answers it with a canned body by its path, the answers of a real
// sign-in that the benchmark gives it, under the head that the backend writes; it opens a socket
// for any upgrade and drops what comes on it. No database, no session, no routes.
#include <fstream>
#include <memory>
#include <optional>
#include <unordered_map>

#include "bare_server.h"

namespace zidu::bare {
namespace {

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
}  // namespace zidu::bare

// Takes `--listen ADDRESS:PORT` and `--answers FILE`, and ignores the server's other options.
int main(int argc, char** argv) {
    using namespace zidu::bare;
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::string_view(argv[index]) == "--answers") {
            ReadAnswers(argv[index + 1]);
        }
    }
    return Run("zidu-bench-backend-floor", argc, argv,
               [](Socket socket) { std::make_shared<Caller>(std::move(socket))->ReadRequest(); });
}
