#include "server/backend/accounts/new_accounts.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/net/workers.h"
#include "support/each_engine.h"
#include "support/harness/postgres_database.h"

namespace zidu::server {
namespace {

// Counts the rows and the statements of each transaction; a transaction whose work throws commits
// nothing.
class CountingStore final : public Store {
public:
    Engine engine() const override { return Engine::kSqlite; }
    void Transact(const std::function<void(Transaction&)>& work) override {
        Counter counter;
        work(counter);
        committed.push_back(counter.rows);
        statements.push_back(counter.statements);
    }
    bool Answers() override { return true; }

    // Rows and statements per committed transaction.
    std::vector<int> committed;
    std::vector<int> statements;

private:
    // Each row is one value.
    struct Counter final : Transaction {
        Rows Query(std::string_view, const std::vector<Value>&) override { return {}; }
        std::int64_t Execute(std::string_view, const std::vector<Value>& values) override {
            ++statements;
            return rows += static_cast<int>(values.size());
        }
        void Script(std::string_view) override {}
        int rows = 0;
        int statements = 0;
    };
};

// A burst larger than a batch arrives while the first sign-in's account is being written: every
// sign-in is told once, the batches stay within their bound, and a refusal stays its own.
TEST(NewAccountsTest, ABurstIsWrittenInBoundedBatchesAndEachSignInHearsOfItsOwn) {
    CountingStore store;
    NewAccounts accounts(store, [](const std::function<void()>& job) { job(); });
    constexpr int kBurst = 150;
    constexpr int kRefused = 70;  // in the second batch
    std::vector<int> told(kBurst + 1);
    std::vector<bool> failed(kBurst + 1);
    const auto done = [&](int index) {
        return [&, index](std::exception_ptr error) {
            ++told[index];
            failed[index] = error != nullptr;
        };
    };
    bool arrived = false;
    accounts.Run(
        "device-0",
        [&](const std::string*, Inserts& inserts) {
            inserts.Add("accounts (id)", {std::int64_t{0}});
            if (std::exchange(arrived, true)) {
                return;
            }
            // The rest arrive meanwhile, on other calls' threads in the server.
            for (int index = 1; index <= kBurst; ++index) {
                accounts.Run(
                    "device-" + std::to_string(index),
                    [index](const std::string*, Inserts& inserts) {
                        if (index == kRefused) {
                            throw std::runtime_error("the user name is taken");
                        }
                        inserts.Add("accounts (id)", {std::int64_t{index}});
                    },
                    done(index));
            }
        },
        done(0));

    for (int index = 0; index <= kBurst; ++index) {
        EXPECT_EQ(told[index], 1) << index;
        EXPECT_EQ(failed[index], index == kRefused) << index;
    }
    int written = 0;
    for (size_t at = 0; at < store.committed.size(); ++at) {
        const int rows = store.committed[at];
        EXPECT_LE(rows, 64);
        // A statement for each power of two in the count of rows.
        EXPECT_EQ(store.statements[at], std::popcount(static_cast<unsigned>(rows))) << rows;
        written += rows;
    }
    // The refused one's batch was written again a make at a time, without it.
    EXPECT_EQ(written, kBurst);
    EXPECT_GT(store.committed.size(), 3U);
}

// The rows of a batch go to each engine in the order of the tables' first rows, in chunks of many
// rows a statement (on SQLite the devices a row a statement), on PostgreSQL all in one: a device
// refers to its user.
TEST(NewAccountsTest, ManyRowsAStatementAreWrittenOnBothEngines) {
    OnEachEngine(2, [&](Store& store, bool postgres) {
        constexpr int kUsers = 11;  // chunks of 8, 2 and 1
        Inserts inserts;
        for (int user = 0; user < kUsers; ++user) {
            const std::string id = "user-" + std::to_string(user);
            inserts.Add("users (id, username, create_ms, update_ms)",
                        {id, "name-" + id, std::int64_t{user}, std::int64_t{user}});
            inserts.Add("devices (id_hash, user_id)", {"device-" + id, id});
        }
        inserts.Commit(store);
        const Rows rows = store.Run(
            "SELECT users.username, users.create_ms FROM devices JOIN users ON users.id = "
            "devices.user_id WHERE devices.id_hash = ?",
            {std::string("device-user-10")});
        ASSERT_EQ(rows.size(), 1U) << postgres;
        EXPECT_EQ(rows[0].Text(0), "name-user-10");
        EXPECT_EQ(rows[0].Int(1), 10);
        EXPECT_EQ(store.Run("SELECT COUNT(*) FROM devices")[0].Int(0), kUsers);
    });
}

// A row that breaks a key, in the first table or a later one, past rows of its statement that were
// fine, fails the write as a conflict and leaves none of its rows.
TEST(NewAccountsTest, ARowThatBreaksAKeyLeavesNoneOfTheWrite) {
    OnEachEngine(2, [&](Store& store, bool postgres) {
        const auto add = [](Inserts& inserts, const std::string& id, const std::string& name,
                            const std::string& device) {
            inserts.Add("users (id, username, create_ms, update_ms)",
                        {id, name, std::int64_t{0}, std::int64_t{0}});
            inserts.Add("devices (id_hash, user_id)", {device, id});
        };
        for (const bool nameTaken : {true, false}) {
            Inserts inserts;
            add(inserts, "a", "ana", "device-a");
            add(inserts, "b", "bea", "device-b");
            add(inserts, "c", nameTaken ? "ana" : "cai", nameTaken ? "device-c" : "device-a");
            EXPECT_THROW(inserts.Commit(store), Conflict) << postgres << nameTaken;
            EXPECT_EQ(store.Run("SELECT COUNT(*) FROM users")[0].Int(0), 0) << postgres;
            EXPECT_EQ(store.Run("SELECT COUNT(*) FROM devices")[0].Int(0), 0) << postgres;
        }
    });
}

// On PostgreSQL a batch's look and the rows that hang on it are one statement: the rows of a
// device that the look finds are left out, and those of a make that threw are forgotten, while a
// device is written beside the user that it refers to.
TEST(NewAccountsTest, OnPostgresTheRowsOfADeviceThatTheLookFindsAreNotWritten) {
    if (!PostgresDatabase::ServerAddress()) {
        GTEST_SKIP() << "No PostgreSQL server: run under scripts/with-postgres";
    }
    const PostgresDatabase database;
    const QTemporaryDir folder;
    const auto store = OpenStore(database.address(), folder.path().toStdString(), 2);
    store->WriteTogether(
        {{"INSERT INTO users (id, username, create_ms, update_ms) VALUES ('old', 'old', 0, 0)", {}},
         {"INSERT INTO devices (id_hash, user_id) VALUES ('device-old', 'old')", {}}});
    Inserts inserts;
    for (const std::string device : {"device-old", "device-new", "device-refused"}) {
        inserts.Of(device);
        const std::string user = "user-of-" + device;
        inserts.Add("users (id, username, create_ms, update_ms)",
                    {user, user, std::int64_t{1}, std::int64_t{1}});
        inserts.Add("devices (id_hash, user_id)", {device, user});
    }
    inserts.ForgetSinceOf();
    const Rows found = inserts.LookThenWrite(
        *store, "SELECT devices.id_hash, devices.user_id FROM devices WHERE id_hash IN (?, ?, ?)",
        "id_hash",
        {std::string("device-old"), std::string("device-new"), std::string("device-refused")});
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Text(1), "old");
    std::vector<std::string> owners;
    for (const Row& row : store->Run("SELECT id_hash, user_id FROM devices ORDER BY id_hash")) {
        owners.push_back(row.Text(0) + " " + row.Text(1));
    }
    EXPECT_EQ(owners,
              (std::vector<std::string>{"device-new user-of-device-new", "device-old old"}));
    EXPECT_EQ(store->Run("SELECT COUNT(*) FROM users")[0].Int(0), 2);
}

// A burst on PostgreSQL, written by a pool of workers with batches in flight at once: each device
// signs in twice, so that its two sign-ins fall in one batch or in two written together, beside
// a device that has an account, one refused for having none and two new devices that want one
// name. Each sign-in is told once, both of a device hear of one account, and one name is one
// account's. So too when the thread that takes the batches is the only one free to write them.
void BurstInFlightGivesEachDeviceOneAccount(int threads) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    const PostgresDatabase database;
    const QTemporaryDir folder;
    const auto store = OpenStore(database.address(), folder.path().toStdString(), 4);
    store->WriteTogether(
        {{"INSERT INTO users (id, username, create_ms, update_ms) VALUES ('old', 'old', 0, 0)", {}},
         {"INSERT INTO devices (id_hash, user_id) VALUES ('device-old', 'old')", {}}});
    struct SignIn {
        std::string device;
        std::string wantedName;
        bool create = true;
        std::string userId;  // as the make left it
        int told = 0;
        bool failed = false;
    };
    std::vector<SignIn> signIns;
    constexpr int kDevices = 90;
    for (int round = 0; round < 2; ++round) {
        for (int device = 0; device < kDevices; ++device) {
            signIns.push_back({.device = "device-" + std::to_string(device)});
        }
    }
    signIns.push_back({.device = "device-old"});
    signIns.push_back({.device = "device-none", .create = false});
    signIns.push_back({.device = "device-x", .wantedName = "twin"});
    signIns.push_back({.device = "device-y", .wantedName = "twin"});
    std::mutex toldMutex;
    {
        Workers workers(threads);
        NewAccounts accounts(*store, [&](std::function<void()> job) { workers.Post(job); });
        for (size_t index = 0; index < signIns.size(); ++index) {
            SignIn& signIn = signIns[index];
            accounts.Run(
                signIn.device,
                [&signIn, index](const std::string* known, Inserts& inserts) {
                    signIn.userId = known ? *known : "";
                    if (known) {
                        return;
                    }
                    if (!signIn.create) {
                        throw std::runtime_error("no account has this device");
                    }
                    signIn.userId = "user-" + std::to_string(index);
                    const std::string name =
                        signIn.wantedName.empty() ? signIn.userId : signIn.wantedName;
                    inserts.Add("users (id, username, create_ms, update_ms)",
                                {signIn.userId, name, std::int64_t{0}, std::int64_t{0}});
                    inserts.Add("devices (id_hash, user_id)", {signIn.device, signIn.userId});
                },
                [&](std::exception_ptr error) {
                    const std::lock_guard lock(toldMutex);
                    ++signIn.told;
                    signIn.failed = error != nullptr;
                });
        }
        workers.Join();
    }
    std::map<std::string, std::string> owners;
    for (const Row& row : store->Run("SELECT id_hash, user_id FROM devices")) {
        owners[row.Text(0)] = row.Text(1);
    }
    int twins = 0;
    for (const SignIn& signIn : signIns) {
        SCOPED_TRACE(signIn.device);
        EXPECT_EQ(signIn.told, 1);
        if (signIn.device == "device-none") {
            EXPECT_TRUE(signIn.failed);
            EXPECT_FALSE(owners.contains(signIn.device));
        } else if (!signIn.failed) {
            EXPECT_EQ(owners[signIn.device], signIn.userId);
        }
        twins += signIn.wantedName == "twin" && !signIn.failed ? 1 : 0;
        EXPECT_TRUE(!signIn.failed || signIn.wantedName == "twin" || !signIn.create);
    }
    EXPECT_EQ(owners["device-old"], "old");
    EXPECT_EQ(twins, 1);
    EXPECT_EQ(owners.size(), kDevices + 2U);
    EXPECT_EQ(store->Run("SELECT COUNT(*) FROM users")[0].Int(0), kDevices + 2);
}

TEST(NewAccountsTest, OnPostgresABurstInFlightGivesEachDeviceOneAccount) {
    if (!PostgresDatabase::ServerAddress()) {
        GTEST_SKIP() << "No PostgreSQL server: run under scripts/with-postgres";
    }
    for (const int threads : {4, 1}) {
        BurstInFlightGivesEachDeviceOneAccount(threads);
    }
}

}  // namespace
}  // namespace zidu::server
