/*
 * Compares a leaderboard of a million records on zidu-server, backed by SQLite or PostgreSQL, with
 * a Redis sorted set seeded with the same scores. A benchmark fills its store, opens one
 * connection per caller, and hands Measure two factories that build a write step and a read step
 * for a given caller. Measure runs them through ForAWhile, writes first and then reads, with
 * processor clocks read around each phase. That order matters: the reads ask for the caller's own
 * entry, which the writes create. Callers index the shared vectors by their own number, so the
 * calls need no lock.
 */
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "server/store/store.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/raw_client.h"
#include "support/harness/server_process.h"
#include "timings.h"

namespace zidu {
namespace {

using Steady = std::chrono::steady_clock;

// Keep this a multiple of kBatch in BoardOnRedis, which sends whole batches: with 1,005,000 here,
// Redis would get 1,010,000 members and the stores would differ.
constexpr int kRecords = 1'000'000;
constexpr int kCallers = 8;
constexpr auto kWriteTime = std::chrono::seconds(4);
constexpr auto kReadTime = std::chrono::seconds(3);
constexpr std::string_view kBoard = "zidu_global";

// Gathers each caller's timings and count for `time`.
template <class Work>
std::pair<Timings, int> ForAWhile(std::chrono::seconds time, Work work) {
    // `work(caller)` runs once on the caller's own thread and returns the step that is then
    // repeated. Whatever it does first, such as a checked read, stays out of the timings but uses
    // up part of the window.
    Timings all;
    std::atomic<int> done = 0;
    std::mutex mutex;
    // One deadline for all callers, set before the threads start. It is tested before a step and
    // does not interrupt one, so a call begun just in time still finishes and counts.
    const auto end = Steady::now() + time;
    std::vector<std::thread> callers;
    callers.reserve(kCallers);
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back([&, caller] {
            Timings own;
            auto step = work(caller);
            while (Steady::now() < end) {
                own.Time(step);
                ++done;
            }
            // Taken once per caller, after its loop, so that merging never makes a timed call
            // wait.
            const std::lock_guard lock(mutex);
            all.Merge(own);
        });
    }
    // The threads hold references to the locals above, so all must end before the result is read
    // and the function returns.
    for (auto& thread : callers) {
        thread.join();
    }
    return {all, done.load()};
}

// A million players with a record each, written straight into the store before the server starts.
void Seed(server::Store& store) {
    store.Transact([](server::Transaction& transaction) {
        // Yields the numbers 1 to kRecords: the row 999,999 still passes the test and adds
        // 1,000,000, which adds nothing more. The text goes between an INSERT's column list and
        // its SELECT, a place that both engines accept.
        const std::string numbers = fmt::format(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) ",
            kRecords);
        transaction.Execute("INSERT INTO users (id, username, create_ms, update_ms) " + numbers +
                            "SELECT 'seed-' || i, 'seed-' || i, 0, 0 FROM n");
        // The cast is needed because 1,000,000 * 7919 is beyond 32 bits, which PostgreSQL refuses
        // for plain integers. Scores are scattered over 0 to 99,999: record 13 gets 102,947 %
        // 100,000 = 2,947. As 7919 shares no factor with 100,000, each score occurs ten times, so
        // ties are part of the test.
        transaction.Execute(
            "INSERT INTO leaderboard_records "
            "(board_id, expiry, owner_id, score, subscore, update_ms) " +
            numbers +
            "SELECT 'zidu_global', 0, 'seed-' || i, CAST(i AS BIGINT) * 7919 % 100000, 0, 0 FROM "
            "n");
    });
}

// The processor time of a PostgreSQL server's processes: the postmaster with what it reaped, and
// its live children, each connection's backend and the writers of the log among them. Its
// statements and its syncs are as much the cost of a write as the server's own time.
class DatabaseTime {
public:
    explicit DatabaseTime(server::Store& store) {
        store.Read([&](server::Transaction& transaction) {
            folder_ = transaction.QueryOne("SELECT current_setting('data_directory')")->Text(0);
        });
        // The file's first line is the postmaster's process id. If the file cannot be opened or
        // does not start with a number, the value stays 0 and the check below throws. The database
        // must therefore run on this machine, with its data folder readable by this process.
        std::ifstream(folder_ + "/postmaster.pid") >> postmaster_;
        if (postmaster_ <= 0) {
            throw std::runtime_error("The database's postmaster.pid cannot be read");
        }
    }

    double Seconds() const {
        // The postmaster's reaped time is included so that the sum does not drop when a
        // connection's backend ends: its ticks move from the live children to the postmaster's
        // total.
        long ticks = Ticks(postmaster_, /*reaped=*/true);
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            // The digits are checked first, since /proc also holds names such as "meminfo", on
            // which stoi would throw.
            if (std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }) &&
                Parent(std::stoi(name)) == postmaster_) {
                ticks += Ticks(std::stoi(name), /*reaped=*/false);
            }
        }
        // Ticks become seconds: at 100 ticks a second, 250 ticks are 2.5 s.
        return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    // The fields of /proc/<pid>/stat after the command's closing parenthesis, from the state on.
    static std::vector<std::string> Fields(int pid) {
        std::ifstream file(fmt::format("/proc/{}/stat", pid));
        std::string line;
        std::getline(file, line);
        std::vector<std::string> fields;
        // The last parenthesis is sought because a command's name may itself hold spaces and
        // parentheses. From "42 (postgres) S 7 ..." the fields begin with "S" and "7", the state
        // and the parent. A process that has ended gives no line, and so no fields.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) {
            return fields;
        }
        std::istringstream rest(line.substr(close + 2));
        for (std::string field; rest >> field;) {
            fields.push_back(field);
        }
        return fields;
    }
    static int Parent(int pid) {
        const auto fields = Fields(pid);
        // 0 stands for a process that ended during the scan; it cannot match, as the postmaster's
        // id is positive.
        return fields.size() > 1 ? std::stoi(fields[1]) : 0;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 from the state; the reaped
    // children's follow.
    static long Ticks(int pid, bool reaped) {
        const auto fields = Fields(pid);
        if (fields.size() < 15) {
            return 0;  // it ended meanwhile
        }
        // Counted from zero, these are user and system time; 13 and 14 are the same two for reaped
        // children, hence the 15 fields asked for above.
        long ticks = std::stol(fields[11]) + std::stol(fields[12]);
        if (reaped) {
            ticks += std::stol(fields[13]) + std::stol(fields[14]);
        }
        return ticks;
    }

    std::string folder_;
    int postmaster_ = 0;
};

// The processor time is the server's and, when it is a process of its own, its database's: both
// serve the calls.
void Measure(
    benchmark::State& state, const std::function<std::function<void()>(int)>& writer,
    const std::function<std::function<void()>(int)>& reader,
    const std::function<double()>& serverSeconds,
    const std::function<double()>& databaseSeconds = [] { return 0.0; }) {
    for ([[maybe_unused]] auto _ : state) {
        // Clocks are read just outside ForAWhile, so set-up and seeding are left out and the
        // differences belong to this phase alone.
        const double serverBefore = serverSeconds();
        const double databaseBefore = databaseSeconds();
        auto [writes, written] = ForAWhile(kWriteTime, writer);
        const double database = databaseSeconds() - databaseBefore;
        const double cpu = serverSeconds() - serverBefore + database;
        state.counters["writes_per_s"] =
            written / std::chrono::duration<double>(kWriteTime).count();
        state.counters["writes_per_core_s"] = written / cpu;
        state.counters["cpu_us_per_write"] = cpu * 1e6 / written;
        state.counters["database_cpu_us_per_write"] = database * 1e6 / written;
        const double readServerBefore = serverSeconds();
        const double readDatabaseBefore = databaseSeconds();
        auto [reads, read] = ForAWhile(kReadTime, reader);
        const double readDatabase = databaseSeconds() - readDatabaseBefore;
        // Less at the mercy of a busy machine than the p99: what a call costs.
        state.counters["cpu_us_per_read"] =
            (serverSeconds() - readServerBefore + readDatabase) * 1e6 / read;
        state.counters["database_cpu_us_per_read"] = readDatabase * 1e6 / read;
        writes.Report(state, "write_");
        reads.Report(state);
        state.counters["reads"] = read;
    }
}

// A call whose request is written once, over a kept connection: the caller does no more than
// Redis's does, and reads the answer whole without parsing it.
class HttpCaller {
public:
    explicit HttpCaller(int port) : connection_(port) {}
    // The answer's body; throws unless its status is 200.
    std::string Call(const std::string& request) {
        if (!connection_.Write(request)) {
            throw std::runtime_error("zidu-server closed");
        }
        std::string answer = connection_.ReadHttpResponse();
        if (!answer.starts_with("HTTP/1.1 200")) {
            throw std::runtime_error(answer);
        }
        return answer.substr(std::min(answer.find("\r\n\r\n") + 4, answer.size()));
    }
    static std::string Request(std::string_view method, std::string_view path,
                               std::string_view token, std::string_view body = {}) {
        // The length is sent even for an empty body, as 0. No Connection header is needed, since
        // HTTP/1.1 keeps a connection open by default.
        return fmt::format(
            "{} {} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {}\r\n"
            "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
            method, path, token, body.size(), body);
    }

private:
    RawClient connection_;
};

// zidu-server on SQLite (0) or PostgreSQL (1).
void BoardOnServer(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    // The folder and the database are declared before the server, so they are destroyed after it
    // and outlast its use of them.
    QTemporaryDir folder;
    std::optional<PostgresDatabase> database;
    const std::string data = folder.filePath("data").toStdString();
    if (postgres) {
        database.emplace();
    }
    // The store is a temporary, closed at the end of this statement, before the server opens the
    // same data.
    Seed(*server::OpenStore(postgres ? database->address() : "", data, 1));
    QStringList arguments{"--max-calls-per-second", "10000000", "--data-dir",
                          QString::fromStdString(data)};
    if (postgres) {
        arguments << "--database" << QString::fromStdString(database->address());
    }
    const auto starting = Steady::now();
    ServerProcess server(arguments);
    state.counters["start_s"] = std::chrono::duration<double>(Steady::now() - starting).count();
    const int port = server.url().port();
    std::vector<std::string> tokens, ids;
    for (int caller = 0; caller < kCallers; ++caller) {
        const HttpAnswer answer =
            BackendCalls(port).SignIn("bench-board-" + std::to_string(caller));
        tokens.push_back(answer.body["token"]);
        ids.push_back(answer.body["user_id"]);
    }
    const std::string path = "/v1/leaderboard/" + std::string(kBoard);
    std::vector<std::unique_ptr<HttpCaller>> calls;
    std::vector<std::string> reads;
    for (int caller = 0; caller < kCallers; ++caller) {
        calls.push_back(std::make_unique<HttpCaller>(port));
        reads.push_back(HttpCaller::Request("GET", path + "?limit=10&owner_ids=" + ids[caller],
                                            tokens[caller]));
    }
    // Stays empty on SQLite, which runs inside the server's process: its work is already in the
    // server's time, and the database's counts as 0.
    std::optional<DatabaseTime> databaseTime;
    std::unique_ptr<server::Store> store;
    if (postgres) {
        store = server::OpenStore(database->address(), data, 1);
        databaseTime.emplace(*store);
    }
    Measure(
        state,
        [&](int caller) {
            // `caller` is copied because it is the factory's parameter, gone once the step is
            // returned. `n` belongs to the step, so each caller sends the scores 1 to 999, then 0,
            // and starts over. The doubled braces are fmt's escape: the first body is {"score":1}.
            return [&, caller, n = 0]() mutable {
                calls[caller]->Call(HttpCaller::Request(
                    "POST", path, tokens[caller], fmt::format(R"({{"score":{}}})", ++n % 1000)));
            };
        },
        [&](int caller) {
            // Checked whole once; in the loop, as for Redis, only its arrival.
            const auto page = nlohmann::json::parse(calls[caller]->Call(reads[caller]));
            // The single owner record is the one this caller wrote in the write phase; running the
            // reads first would fail here.
            if (page["records"].size() != 10 || page["owner_records"].size() != 1) {
                throw std::runtime_error(page.dump());
            }
            return [&, caller] { calls[caller]->Call(reads[caller]); };
        },
        [&] { return server.CpuSeconds(); },
        [&] { return databaseTime ? databaseTime->Seconds() : 0.0; });
}

// Redis's sorted set on the same machine, every write on disk before its answer.
class Redis {
public:
    Redis() {
        // Listening on port 0 lets the system pick a free port, which is released again for
        // redis-server to bind.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        process_.start("redis-server",
                       {"--port", QString::number(port_), "--bind", "127.0.0.1", "--dir",
                        folder_.path(), "--save", "", "--appendonly", "yes", "--appendfsync",
                        "always", "--protected-mode", "no"});
        if (!process_.waitForStarted()) {
            throw std::runtime_error("redis-server does not start: run scripts/setup");
        }
        // Waits until a connection succeeds, pausing 10 ms after a failure: about five seconds in
        // pauses at most. If the constructor throws, ~Redis does not run, and QProcess's own
        // destructor kills the process.
        for (int attempt = 0; attempt < 500; ++attempt) {
            try {
                RawClient probeClient(port_);
                return;
            } catch (const std::exception&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        throw std::runtime_error("redis-server does not answer");
    }
    ~Redis() {
        process_.terminate();
        process_.waitForFinished();
    }
    int port() const { return port_; }
    double CpuSeconds() const {
        clockid_t clock{};
        timespec used{};
        // This clock covers the whole process with its threads, so Redis's background work is
        // counted too.
        if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
            clock_gettime(clock, &used) != 0) {
            throw std::runtime_error("redis-server's processor time cannot be read");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    // Declared before the process, so the folder is removed after the process object is gone.
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

// A connection that sends commands and reads their replies whole.
class RespClient {
public:
    explicit RespClient(int port) : socket_(port) {}

    static std::string Command(std::initializer_list<std::string_view> words) {
        // A command is an array of strings, each preceded by its length in bytes, so words need no
        // quoting: ZSCORE with two arguments starts with *3, then $6 and ZSCORE.
        std::string text = fmt::format("*{}\r\n", words.size());
        for (const std::string_view word : words) {
            text += fmt::format("${}\r\n{}\r\n", word.size(), word);
        }
        return text;
    }

    // Sends the commands and waits for as many replies.
    void Run(const std::string& commands, int replies) {
        // All commands go out before the first reply is read. `replies` must equal their number:
        // too few leaves a reply for the next Run to take as its own, too many waits for one that
        // does not come.
        if (!socket_.Write(commands)) {
            throw std::runtime_error("redis-server closed");
        }
        for (int reply = 0; reply < replies; ++reply) {
            Skip();
        }
    }

private:
    std::string Line() {
        for (;;) {
            if (const size_t end = buffer_.find("\r\n", at_); end != std::string::npos) {
                std::string line = buffer_.substr(at_, end - at_);
                at_ = end + 2;
                return line;
            }
            Fill();
        }
    }
    void Fill() {
        // Drops what was already read, which keeps the buffer small and moves the unread rest to
        // the front. Line and Skip therefore use `at_` afresh after each Fill.
        buffer_.erase(0, at_);
        at_ = 0;
        char bytes[65536];
        const ssize_t got = recv(socket_.descriptor(), bytes, sizeof bytes, 0);
        if (got <= 0) {
            throw std::runtime_error("redis-server closed");
        }
        buffer_.append(bytes, static_cast<size_t>(got));
    }
    void Skip() {
        const std::string line = Line();
        if (line.empty() || line[0] == '-') {
            throw std::runtime_error("redis-server refused: " + line);
        }
        if (line[0] == '*') {
            // An array's items are replies themselves: ten members with their scores arrive as *20
            // and twenty strings. An empty or null array skips nothing more.
            for (int item = std::stoi(line.substr(1)); item > 0; --item) {
                Skip();
            }
        } else if (line[0] == '$' && line != "$-1") {
            // A string is passed over by its length, as its bytes might contain a line end. For
            // $5, that is 5 bytes and the closing two, 7 in all; $-1 is a null with nothing after
            // it.
            const size_t length = std::stoul(line.substr(1));
            while (buffer_.size() - at_ < length + 2) {
                Fill();
            }
            at_ += length + 2;
        }
    }

    RawClient socket_;
    std::string buffer_;
    size_t at_ = 0;
};

void BoardOnRedis(benchmark::State& state) {
    const Redis redis;
    {
        // The block closes the seeding connection before the measured ones open.
        RespClient seeding(redis.port());
        constexpr int kBatch = 10'000;
        for (int first = 1; first <= kRecords; first += kBatch) {
            std::string commands;
            for (int i = first; i < first + kBatch; ++i) {
                commands +=
                    RespClient::Command({"ZADD", kBoard, std::to_string(i * 7919LL % 100000),
                                         "seed-" + std::to_string(i)});
            }
            seeding.Run(commands, kBatch);
        }
    }
    std::vector<std::unique_ptr<RespClient>> clients;
    clients.reserve(kCallers);
    for (int caller = 0; caller < kCallers; ++caller) {
        clients.push_back(std::make_unique<RespClient>(redis.port()));
    }
    Measure(
        state,
        [&](int caller) {
            return [&, caller, n = 0]() mutable {
                // ZINCRBY creates the member on its first write, so the later rank and score
                // lookups have something to find.
                clients[caller]->Run(
                    RespClient::Command({"ZINCRBY", kBoard, std::to_string(++n % 1000),
                                         "bench-" + std::to_string(caller)}),
                    1);
            };
        },
        [&](int caller) {
            const std::string owner = "bench-" + std::to_string(caller);
            const std::string commands =
                RespClient::Command({"ZREVRANGE", kBoard, "0", "9", "WITHSCORES"}) +
                RespClient::Command({"ZREVRANK", kBoard, owner}) +
                RespClient::Command({"ZSCORE", kBoard, owner});
            // The commands are copied into the step, as the local string ends with the factory.
            // The three replies are the page, the rank and the score.
            return [&, caller, commands] { clients[caller]->Run(commands, 3); };
        },
        [&] { return redis.CpuSeconds(); });
}

// One iteration is fixed because Measure sets its own duration, about seven seconds; otherwise the
// library would choose the count itself.
BENCHMARK(BoardOnServer)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BoardOnRedis)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidu
