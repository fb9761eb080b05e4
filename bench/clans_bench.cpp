#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "backend_server.h"
#include "server/store/store.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"
#include "timings.h"

namespace zidu {
namespace {

using server::OpenStore;
using server::Store;
using server::Transaction;
using server::Value;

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

// The push of one message of the chat, as the server sends it: the floor's relay sends this.
std::string PushOf(const std::string& channelId, const std::string& content) {
    return nlohmann::json{{"channel_message",
                           {{"channel_id", channelId},
                            {"code", 0},
                            {"content", content},
                            {"create_time", "2026-12-29T07:00:00Z"},
                            {"group_id", channelId.substr(2)},
                            {"message_id", "0b6f2c4e-8a1d-4f3e-9c2b-5d7e8f9a0b1c"},
                            {"persistent", true},
                            {"sender_id", "5d7e8f9a-0b1c-4f3e-9c2b-0b6f2c4e8a1d"},
                            {"username", "bench-member-7"}}}}
        .dump();
}

// Each member in turn writes, and all 50 hear it, the writer included: each delivery is one
// sample, from the write to its arrival at that member's socket. Sockets are read one after the
// other, so a later socket's figure also holds the reading of those before it: an upper bound.
template <class Write, class Heard>
void FanOutRound(std::deque<RawClient>& sockets, int first, Timings& timings, Write write,
                 Heard heard) {
    for (int message = first; message < first + kMessages / 2; ++message) {
        RawClient& writer = sockets[message % kMembers];
        const auto sent = Steady::now();
        write(writer, message);
        for (RawClient& socket : sockets) {
            heard(socket);
            timings.Add(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
        }
    }
}

// The clan's chat against its floor: a bare relay on the same libraries, which hands each message
// as it came to the 50 sockets of one room, its writer's too, and reads nothing in it. They take
// turns, twice each, so that a change in the machine's load falls on both.
void ClanChatFanOut(benchmark::State& state) {
    BenchBackend backend(state.range(0) == 1);
    const int port = backend.server->url().port();
    const BackendCalls calls(port, /*keepAlive=*/true);
    std::vector<std::string> tokens;
    tokens.reserve(kMembers);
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
    const ServerProcess relay({"--echo"}, "zidu-bench-relay");
    std::deque<RawClient> relayed;
    for (int member = 0; member < kMembers; ++member) {
        relayed.emplace_back(relay.url().port()).Upgrade("/clan");
    }
    const std::string content = R"({"message":"salam"})";
    const std::string push = PushOf(channelId, content);

    Timings server, floor;
    double serverCpu = 0, floorCpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            const double serverBefore = backend.server->CpuSeconds();
            FanOutRound(
                sockets, round * kMessages / 2, server,
                [&](RawClient& writer, int message) {
                    writer.Send(nlohmann::json{
                        {"cid", std::to_string(message + 2)},
                        {"channel_message_send", {{"channel_id", channelId}, {"content", content}}}}
                                    .dump());
                },
                [](RawClient& socket) { Next(socket, "channel_message"); });
            serverCpu += backend.server->CpuSeconds() - serverBefore;
            const double floorBefore = relay.CpuSeconds();
            FanOutRound(
                relayed, round * kMessages / 2, floor,
                [&](RawClient& writer, int) { writer.Send(push); },
                [](RawClient& socket) { socket.Receive().value(); });
            floorCpu += relay.CpuSeconds() - floorBefore;
        }
    }
    const double deliveries = double{kMessages} * kMembers;
    server.Report(state);
    floor.Report(state, "floor_");
    state.counters["us_cpu_per_delivery"] = serverCpu * 1e6 / deliveries;
    state.counters["floor_us_cpu_per_delivery"] = floorCpu * 1e6 / deliveries;
}

constexpr int kClans = 100'000;
constexpr int kSearches = 4'000;
constexpr int kSearchers = 8;  // players searching at once
constexpr int kRowsAStatement = 400;

// Names as players make them: the game's prefix, two to four syllables, and a number that keeps
// them apart.
std::vector<std::string> ClanNames() {
    static constexpr std::string_view kSyllables[] = {"ka",  "ro", "shi", "mi",  "dar", "zan",
                                                      "tal", "yu", "ne",  "por", "sa",  "gol",
                                                      "ba",  "ri", "an",  "to"};
    std::mt19937 random(16);
    std::vector<std::string> names;
    for (int clan = 0; clan < kClans; ++clan) {
        std::string name;
        for (int syllable = 0, count = 2 + static_cast<int>(random() % 3); syllable < count;
             ++syllable) {
            name += kSyllables[random() % std::size(kSyllables)];
        }
        name[0] = static_cast<char>(std::toupper(name[0]));
        names.push_back("zidu_" + name + std::to_string(clan));
    }
    return names;
}

// Rows of `columns` values each, inserted a few hundred a statement.
void InsertRows(Transaction& transaction, std::string_view table, std::string_view columns,
                int width, const std::vector<Value>& values) {
    const int rows = static_cast<int>(values.size()) / width;
    std::string row = "(?";
    for (int column = 1; column < width; ++column) {
        row += ", ?";
    }
    row += ")";
    for (int first = 0; first < rows; first += kRowsAStatement) {
        const int count = std::min(kRowsAStatement, rows - first);
        std::string sql = fmt::format("INSERT INTO {} ({}) VALUES {}", table, columns, row);
        for (int more = 1; more < count; ++more) {
            sql += ", " + row;
        }
        transaction.Execute(sql, std::vector<Value>(values.begin() + first * width,
                                                    values.begin() + (first + count) * width));
    }
}

// Each clan with its founder, straight into the database that the server uses.
void SeedClans(Store& store, const std::vector<std::string>& names) {
    std::vector<Value> users, groups, members;
    for (int clan = 0; clan < kClans; ++clan) {
        const std::string user = fmt::format("founder-{}", clan);
        const std::string group = fmt::format("clan-{}", clan);
        users.insert(users.end(), {user, user, std::int64_t{0}, std::int64_t{0}});
        groups.insert(groups.end(),
                      {group, names[clan], std::string("A clan of the benchmark"),
                       std::to_string(clan % 30), std::string("00"), std::int64_t{clan % 2},
                       std::int64_t{50}, std::int64_t{0}, std::int64_t{0}});
        members.insert(members.end(), {group, user, std::int64_t{0}, std::int64_t{0}});
    }
    store.Transact([&](Transaction& transaction) {
        InsertRows(transaction, "users", "id, username, create_ms, update_ms", 4, users);
        InsertRows(transaction, "groups",
                   "id, name, description, avatar_url, lang_tag, open, max_count, create_ms, "
                   "update_ms",
                   9, groups);
        InsertRows(transaction, "group_members", "group_id, user_id, state, update_ms", 4, members);
    });
}

// Searches as the game makes them, among 100,000 clans: a tenth the suggestions (every clan
// matches), the rest a name's first letters as typed. Each call is one sample.
void ClanSearch(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    QTemporaryDir folder;
    const std::string dataFolder = folder.filePath("data").toStdString();
    BenchBackend backend(postgres, {"--data-dir", QString::fromStdString(dataFolder)});
    const std::vector<std::string> names = ClanNames();
    SeedClans(*OpenStore(postgres ? backend.database->address() : "", dataFolder, 1), names);
    const int port = backend.server->url().port();
    const std::string token = Expect(BackendCalls(port).SignIn("bench-searcher")).body["token"];

    std::mt19937 random(14);
    std::vector<std::string> prefixes;
    prefixes.reserve(kSearches);
    for (int search = 0; search < kSearches; ++search) {
        const std::string& name = names[random() % names.size()];
        const size_t letters = search % 10 == 0 ? 0 : 1 + random() % 5;
        prefixes.push_back(name.substr(0, std::string_view("zidu_").size() + letters));
    }
    Timings all;
    std::mutex mutex;
    const double cpuBefore = backend.server->CpuSeconds();
    for ([[maybe_unused]] auto _ : state) {
        std::atomic<int> next = 0;
        std::vector<std::thread> searchers;
        searchers.reserve(kSearchers);
        for (int searcher = 0; searcher < kSearchers; ++searcher) {
            searchers.emplace_back([&] {
                const BackendCalls calls(port, /*keepAlive=*/true);
                Timings own;
                for (int search; (search = next++) < kSearches;) {
                    HttpAnswer answer;
                    own.Time([&] {
                        answer =
                            calls.Call("GET", "/v1/group?limit=10&name=" + prefixes[search] + "%25",
                                       nullptr, token);
                    });
                    const nlohmann::json found = Expect(std::move(answer)).body["groups"];
                    // The prefix of a clan that exists finds at least that clan.
                    if (found.empty() || found.size() > 10 ||
                        !found[0]["name"].get<std::string>().starts_with(prefixes[search])) {
                        throw std::runtime_error("A search found the wrong clans: " + found.dump());
                    }
                }
                std::lock_guard lock(mutex);
                all.Merge(own);
            });
        }
        for (auto& searcher : searchers) {
            searcher.join();
        }
    }
    all.Report(state);
    state.counters["us_cpu_per_search"] =
        (backend.server->CpuSeconds() - cpuBefore) * 1e6 / kSearches;
}

BENCHMARK(ClanChatFanOut)->Apply(OnBothEngines);
BENCHMARK(ClanSearch)->Apply(OnBothEngines);

}  // namespace
}  // namespace zidu
