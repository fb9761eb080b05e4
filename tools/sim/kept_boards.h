#pragma once

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/clock.h"
#include "sim/participant.h"
#include "support/harness/backend_calls.h"
#include "support/harness/postgres_database.h"
#include "support/harness/server_process.h"

namespace zidu::sim {

// The trophy boards of a real zidu-server, to which every participant signs in as the game does,
// held against the trophies that each one's results showed. Virtual time stands still while a
// backend call is on its way, so the answers come at the same frames on a fast machine and a busy
// one. The server keeps the devices' date, so that both see one board period, whenever the run.
class KeptBoards : private Lifetime {
public:
    enum class Store { kSqlite, kPostgres };
    // None for a name that is neither "sqlite" nor "postgresql".
    static std::optional<Store> StoreNamed(std::string_view name);

    // PostgreSQL takes a fresh database on the server that ZIDU_TEST_POSTGRES names.
    KeptBoards(Simulation& simulation, Store store);

    // From the client's next start on.
    void SignIn(Participant& participant);
    void BeginMatch();
    // Call after every frame.
    void Step(Participant& participant);
    // What the server's boards hold against the results, if anything. Call once the match is over.
    std::optional<std::string> Verdict();

private:
    // What one participant has been shown, and paid, over the matches so far.
    struct Account {
        std::string userId;
        int trophies = 0;  // those of the matches before this one
        std::optional<int> shown;
        std::optional<int> paid;  // the trophies of a result that may not have come
    };

    // Sets the server's clock to the devices' from now until the next step: its offset from the
    // real time, which a server reads at each use.
    void KeepTheDevicesTime();
    void AwaitAnswers();
    // Or why it cannot be read, or is not of the period that holds the devices' date.
    std::variant<int, std::string> Score(std::string_view board, const std::string& userId) const;

    const std::shared_ptr<VirtualWallClock> devices_;
    QTemporaryDir folder_;  // of the clock's offset
    std::optional<PostgresDatabase> database_;
    std::optional<ServerProcess> server_;
    std::optional<BackendCalls> calls_;
    std::string token_;  // the judge's own
    std::vector<Participant*> signedIn_;
    std::map<int, Account> accounts_;  // by participant number
};

}  // namespace zidu::sim
