#include <benchmark/benchmark.h>

#include <deque>
#include <optional>

#include "backend_server.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"
#include "timings.h"

namespace zidu {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kMembers = 50;  // a full clan
constexpr int kMessages = 200;

HttpAnswer Expect(HttpAnswer answer) {
    if (answer.status != 200) {
        throw std::runtime_error("A call failed: " + answer.body.dump());
    }
    return answer;
}

// The socket's next message of that kind, skipping the others (the writer's answers among them).
nlohmann::json Next(RawClient& socket, const std::string& kind) {
    for (;;) {
        const nlohmann::json message = nlohmann::json::parse(socket.Receive().value());
        if (message.contains(kind)) {
            return message[kind];
        }
        if (message.contains("error")) {
            throw std::runtime_error("The socket refused: " + message.dump());
        }
    }
}

// One member writes, all 50 hear it, the writer included: each delivery is one sample, from the
// write to its arrival at that member's socket.
void ClanChatFanOut(benchmark::State& state) {
    BenchBackend backend(state.range(0) == 1);
    const int port = backend.server->url().port();
    const BackendCalls calls(port, /*keepAlive=*/true);
    std::vector<std::string> tokens;
    for (int member = 0; member < kMembers; ++member) {
        tokens.push_back(
            Expect(calls.SignIn("bench-member-" + std::to_string(member))).body["token"]);
    }
    const std::string groupId =
        Expect(calls.Call("POST", "/v1/group",
                          {{"name", "zidu_Bench"}, {"open", true}, {"max_count", kMembers}},
                          tokens[0]))
            .body["id"];
    std::deque<RawClient> sockets;
    for (int member = 0; member < kMembers; ++member) {
        if (member > 0) {
            Expect(calls.Call("POST", "/v1/group/" + groupId + "/join", nullptr, tokens[member]));
        }
        RawClient& socket = sockets.emplace_back(port);
        socket.Upgrade("/v1/socket", "Authorization: Bearer " + tokens[member] + "\r\n");
        socket.Send(
            nlohmann::json{{"cid", "1"}, {"channel_join", {{"target", groupId}, {"type", 3}}}}
                .dump());
        Next(socket, "channel_join");
    }
    const std::string channelId = "3." + groupId;
    // The joins' notices, which every earlier member heard.
    for (int member = 0; member < kMembers; ++member) {
        for (int later = member + 1; later < kMembers; ++later) {
            Next(sockets[member], "channel_message");
        }
    }

    Timings timings;
    const double cpuBefore = backend.server->CpuSeconds();
    for (auto _ : state) {
        for (int message = 0; message < kMessages; ++message) {
            RawClient& writer = sockets[message % kMembers];
            const auto sent = Steady::now();
            writer.Send(
                nlohmann::json{{"cid", std::to_string(message + 2)},
                               {"channel_message_send",
                                {{"channel_id", channelId}, {"content", R"({"message":"salam"})"}}}}
                    .dump());
            for (RawClient& socket : sockets) {
                // Read one after the other, so a later socket's figure also holds the reading
                // of those before it: an upper bound.
                Next(socket, "channel_message");
                timings.Add(
                    std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
            }
        }
    }
    const double deliveries = double{kMessages} * kMembers;
    timings.Report(state);
    state.counters["us_cpu_per_delivery"] =
        (backend.server->CpuSeconds() - cpuBefore) * 1e6 / deliveries;
}

BENCHMARK(ClanChatFanOut)->Apply(OnBothEngines);

}  // namespace
}  // namespace zidu
