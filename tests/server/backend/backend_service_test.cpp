#include "server/backend/backend_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>

namespace zidu::server {
namespace {

// The service's workers and its network thread, as two queues that the test runs by hand. A reply
// holds the caller's connection, which only the network thread keeps: its last hold must go there,
// also when the worker that ran the call is still at work once the answer has been given.
TEST(BackendServiceTest, AReplyIsLetGoOnTheNetworkThreadHoweverLateItsWorkerEnds) {
    QTemporaryDir folder;
    BackendSettings settings;
    settings.dataFolder = folder.path().toStdString();
    std::deque<BackendService::Job> workers;
    std::deque<BackendService::Job> network;
    BackendService service(
        settings, OpenStore("", settings.dataFolder, 1), [] { return 1'800'000'000'000; },
        [&](BackendService::Job job) { workers.push_back(std::move(job)); },
        [&](BackendService::Job job) { network.push_back(std::move(job)); });

    // A device's sign-in is answered by the worker that writes its batch, later: the first makes
    // its account, the next finds it.
    for (const char* sign : {"made", "found"}) {
        SCOPED_TRACE(sign);
        bool onNetwork = false;
        bool answered = false;
        std::optional<bool> letGoOnNetwork;
        auto connection =
            std::shared_ptr<void>(nullptr, [&](void*) { letGoOnNetwork = onNetwork; });
        service.Handle(
            {.method = "POST",
             .path = "/v1/account/authenticate/device",
             .serverKey = settings.serverKey,
             .body = R"({"id": "device-0123456789"})"},
            [&answered, held = std::exchange(connection, nullptr)](const HttpResponse& answer) {
                answered = answer.status == 200;
            },
            Time{});
        while (!workers.empty()) {
            BackendService::Job job = std::move(workers.front());
            workers.pop_front();
            job();
            // The answer goes out, and the connection closes, before the worker lets go of its job.
            onNetwork = true;
            while (!network.empty()) {
                std::exchange(network.front(), nullptr)();
                network.pop_front();
            }
            onNetwork = false;
        }
        EXPECT_TRUE(answered);
        EXPECT_EQ(letGoOnNetwork, std::optional(true));
    }
}

}  // namespace
}  // namespace zidu::server
