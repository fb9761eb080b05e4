#include "server/net/listener.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ostream.h>
#include <sys/resource.h>
#include <unistd.h>

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fstream>
#include <optional>

#include "server/net/connection.h"
#include "server/net/network_thread.h"
#include "server/net/server_log.h"
#include "server/net/workers.h"

namespace zidu::server {
namespace {

using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kTick{100};
constexpr std::chrono::minutes kStatusInterval{1};

// Descriptors beside the connections: the database's, the log, the listener, the workers' wake-ups.
constexpr int kSpareFiles = 256;

std::optional<asio::ssl::context> LoadTls(const Settings& settings) try {
    if (settings.certificateFile.empty()) {
        return std::nullopt;
    }
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.use_certificate_chain_file(settings.certificateFile);
    tls.use_private_key_file(settings.keyFile, asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error("they do not belong together");
    }
    return tls;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot use {} and {}: {}", settings.certificateFile,
                                         settings.keyFile, error.what()));
}

// Milliseconds since the Unix epoch, moved by the offset that a test writes into `offsetFile`.
BackendService::Clock WallClock(const std::string& offsetFile) {
    return [offsetFile] {
        std::int64_t offset = 0;
        if (!offsetFile.empty()) {
            std::ifstream(offsetFile) >> offset;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               offset;
    };
}

// Grows the process's table of descriptors, while it has one thread, to hold every connection that
// the limits allow. Grown later, by an accept, the table is copied and the old one freed only once
// every processor has moved on: the network thread would stand still for tens of milliseconds at
// each doubling in the middle of a burst of players.
void ReserveFiles(const Limits& limits) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return;
    }
    const auto wanted = static_cast<rlim_t>(limits.connections) +
                        static_cast<rlim_t>(limits.overflowConnections) + kSpareFiles;
    const auto highest = static_cast<int>(std::min(wanted, files.rlim_cur) - 1);
    const int opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    if (opened < highest) {
        // The lowest free descriptor from `highest` on; the table stays grown once it is closed.
        if (const int far = fcntl(opened, F_DUPFD_CLOEXEC, highest); far >= 0) {
            close(far);
        }
    }
    close(opened);
}

// A listening socket on the settings' address. Taken, as the certificate is loaded, before the
// backend makes anything, so that a port in use leaves no data folder or keys behind.
tcp::acceptor TakePort(asio::io_context& io, const Settings& settings) try {
    const std::string& host = settings.address;
    return {io, {asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host), settings.port}};
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", settings.address,
                                         settings.port, error.code().message()));
}

// Tells the library that an accepted socket's descriptor is this process's alone, never copied:
// closing it then takes it out of the reactor's set, and the library spares the call that would
// take it out before the close. The socket's state is reached through a member pointer that a
// class of its own may name.
class AcceptedAlone : public Socket {
public:
    static void Mark(Socket& socket) {
        auto& state = (socket.*&AcceptedAlone::impl_).get_implementation().state_;
        state = static_cast<asio::detail::socket_ops::state_type>(
            state & ~asio::detail::socket_ops::possible_dup);
    }
};

class Listener {
public:
    Listener(const Settings& settings, tcp::acceptor& port, std::optional<asio::ssl::context> tls)
        : hub_{settings.limits, OpenBackend(settings.backend)},
          tls_(std::move(tls)),
          // One more than calls at once, so that the cluster's beat never waits behind them.
          workers_(settings.backend.limits.connectionsToDatabase + 1) {
        const tcp protocol = port.local_endpoint().protocol();
        acceptor_.assign(protocol, port.release());
        // Each accepted socket inherits them, which spares two system calls a connection.
        error_code ignored;
        acceptor_.set_option(tcp::no_delay(true), ignored);
        // Left alone, the kernel would hold megabytes for a client that does not read.
        acceptor_.set_option(Socket::send_buffer_size(hub_.limits.queuedBytes / 4), ignored);
        if (hub_.backend->store().SharedByProcesses()) {
            hub_.cluster = std::make_unique<Cluster>(
                hub_.backend->store(),
                settings.publicUrl.empty() ? fmt::format("{}://{}", tls_ ? "wss" : "ws",
                                                         fmt::streamed(acceptor_.local_endpoint()))
                                           : settings.publicUrl,
                [this](Cluster::Job job) { workers_.Post(std::move(job)); },
                [this](Cluster::Job job) { asio::post(io_, std::move(job)); });
            hub_.service.Share(hub_.cluster->directory());
            hub_.cluster->onRevived = [this] {
                hub_.service.RestoreShared();
                hub_.backend->Refile();
            };
        }
    }

    void Run() {
        signals_.async_wait([this](error_code, int) { Stop(); });
        Accept();
        Tick();
        // Not before: the backend is made with the hub, before the context that it posts to.
        hub_.backend->Start(hub_.cluster ? hub_.cluster->id() : std::string());
        Log(fmt::format("listening on {}://{}", tls_ ? "wss" : "ws",
                        fmt::streamed(acceptor_.local_endpoint())));
        io_.run();
        hub_.backend->Stop();
        if (hub_.cluster) {
            hub_.cluster->Stop();
        }
        workers_.Join();
        if (hub_.cluster) {
            hub_.cluster->Leave();
        }
        Log("stopped");
    }

private:
    // Calls run on the workers, and their answers come back to the network thread.
    std::unique_ptr<BackendService> OpenBackend(const BackendSettings& settings) {
        return std::make_unique<BackendService>(
            settings,
            OpenStore(settings.database, settings.dataFolder,
                      settings.limits.connectionsToDatabase),
            WallClock(settings.clockOffsetFile),
            [this](BackendService::Job job) { workers_.Post(std::move(job)); },
            [this](BackendService::Job job) { asio::post(io_, std::move(job)); });
    }

    void Accept() {
        accepting_ = true;
        acceptor_.async_accept(caller_, [this](error_code error, Socket socket) {
            // Most likely out of file descriptors, so trying again waits for the next tick.
            accepting_ = false;
            if (!error && acceptor_.is_open()) {
                AcceptedAlone::Mark(socket);
                Admit(std::move(socket));
                Accept();
            }
        });
    }

    void Admit(Socket socket) {
        if (!hub_.HasPlaceFor(caller_.address())) {
            ++turnedAway_;
            return;
        }
        if (tls_) {
            StartTlsConnection(hub_, caller_.address(), std::move(socket), *tls_);
        } else {
            StartPlainConnection(hub_, caller_.address(), std::move(socket));
        }
    }

    void Tick() {
        ticker_.expires_after(kTick);
        ticker_.async_wait([this](error_code) {
            if (!acceptor_.is_open()) {
                return;
            }
            hub_.service.Tick(hub_.Now());
            hub_.backend->Tick(hub_.Now());
            if (hub_.cluster) {
                hub_.cluster->Tick(hub_.Now());
            }
            if (!accepting_) {
                Accept();
            }
            LogStatus();
            Tick();
        });
    }

    void LogStatus() {
        if (hub_.Now() - lastStatus_ >= kStatusInterval && !hub_.connections.empty()) {
            lastStatus_ = hub_.Now();
            Log(fmt::format("{} connections, {} rooms, {} turned away", hub_.connections.size(),
                            hub_.service.RoomCount(), std::exchange(turnedAway_, 0)));
        }
    }

    void Stop() {
        acceptor_.close();
        ticker_.cancel();
        hub_.service.CloseAll("server stopping", hub_.Now());
        hub_.backend->realtime().CloseAll("server stopping");
        for (Connection* connection : hub_.connections) {
            connection->Stop();
        }
    }

    Hub hub_;
    std::optional<asio::ssl::context> tls_;
    // After the hub, because it owns the connections. Posting from the workers and the timers'
    // queue keep their locks; the sockets are this thread's alone, so their reads and writes take
    // none (docs/threads.md).
    asio::io_context io_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    // Joined before the context goes, so their last answers are posted to a live one.
    Workers workers_;
    asio::basic_socket_acceptor<tcp, Executor> acceptor_{io_};
    asio::signal_set signals_{io_, SIGINT, SIGTERM};
    asio::steady_timer ticker_{io_};
    tcp::endpoint caller_;
    bool accepting_ = false;
    int turnedAway_ = 0;
    Time lastStatus_{};
};

}  // namespace

void Serve(const Settings& settings) {
    ReserveFiles(settings.limits);
    auto tls = LoadTls(settings);
    asio::io_context taking;
    tcp::acceptor port = TakePort(taking, settings);
    // From the making of the backend to the joining of the workers: everything that the network
    // thread alone may do is done on this one.
    const NetworkThreadClaim networkThread;
    Listener(settings, port, std::move(tls)).Run();
}

}  // namespace zidu::server
