/*
 * Signs a client in to a local server, stepping the visit's simulation in real time until the
 * socket is open.
 */
#include "screens/online.h"

#include <QCoreApplication>
#include <thread>

#include "backend/game_backend.h"

namespace zidu::screens {

void RunOnline(Visit& visit, const std::function<bool()>& done, const char* what) {
    // `done` is asked before each round, so a condition that already holds returns at once;
    // otherwise the wait throws `what` after 30 s of real time, however far the simulation has
    // got.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !done();) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(what);
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        visit.simulation.Step();
    }
}

void SignIn(Visit& visit, Client& client, const ServerProcess& server) {
    client.options.backend.autoAuthenticated = true;
    client.options.backend.backendConfig.productionBackendSetting = {.scheme = "http",
                                                                     .serverAddress = "127.0.0.1",
                                                                     .port = server.url().port(),
                                                                     .serverKey = "defaultkey"};
    // Comes after the options are set, so that the client starts with them.
    client.IsRunning() ? client.Relaunch() : client.Launch();
    RunOnline(
        visit,
        [&] {
            // Looked up on each poll, as the socket may still be null when the wait begins.
            const auto& socket = GameBackend::instance(client.engine()).socket;
            return client.IsRunning() && socket && socket->IsOpen();
        },
        "A player could not sign in");
}

}  // namespace zidu::screens
