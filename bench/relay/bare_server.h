// What the bare servers that the server's figures are set beside share: the libraries' names, the
// server's socket settings, and a loop that listens where the benchmark asks, as the server does.
#pragma once

#include <fmt/core.h>
#include <fmt/ostream.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace zidu::bare {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;

// As the server's defaults.
constexpr size_t kMessageBytes = 16 * 1024;
constexpr int kSendBufferBytes = 128 * 1024 / 4;

// The value of `--listen ADDRESS:PORT`, or loopback on any free port.
inline std::string_view ListenArgument(int argc, char** argv) {
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::string_view(argv[index]) == "--listen") {
            return argv[index + 1];
        }
    }
    return "127.0.0.1:0";
}

template <class Serve>
void Accept(Acceptor& acceptor, Serve& serve) {
    acceptor.async_accept([&acceptor, &serve](beast::error_code error, Socket socket) {
        if (error) {
            return;
        }
        serve(std::move(socket));
        Accept(acceptor, serve);
    });
}

// Listens where the arguments say with as many files as the process may hold, hands each accepted
// socket to `serve`, and runs until it is killed; what it returns is main's. Its first line on the
// error stream says where it listens, as the server's does.
template <class Serve>
int Run(std::string_view name, int argc, char** argv, Serve serve) try {
    const std::string_view listen = ListenArgument(argc, argv);
    const size_t colon = listen.rfind(':');
    std::signal(SIGPIPE, SIG_IGN);
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    asio::io_context io{1};
    Acceptor acceptor(
        io.get_executor(),
        {asio::ip::make_address(listen.substr(0, colon)),
         static_cast<std::uint16_t>(std::stoi(std::string(listen.substr(colon + 1))))});
    // Each accepted socket inherits them, as the server's do.
    acceptor.set_option(tcp::no_delay(true));
    acceptor.set_option(Socket::send_buffer_size(kSendBufferBytes));
    Accept(acceptor, serve);
    fmt::print(stderr, "listening on ws://{}\n", fmt::streamed(acceptor.local_endpoint()));
    io.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
}

}  // namespace zidu::bare
