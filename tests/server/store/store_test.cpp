#include "server/store/store.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "server/store/migrations.h"
#include "support/harness/postgres_database.h"

namespace zidu::server {
namespace {

enum class EngineKind { kSqlite, kPostgres };

// Each test has an empty database of its own on the engine.
class StoreTest : public testing::TestWithParam<EngineKind> {
protected:
    std::unique_ptr<Store> OpenEmpty() {
        if (GetParam() == EngineKind::kSqlite) {
            return OpenSqlite(folder.filePath("zidu.db").toStdString(), 4);
        }
        database.emplace();
        return OpenPostgres(database->address(), 4);
    }

    QTemporaryDir folder;
    std::optional<PostgresDatabase> database;
};

std::int64_t Count(Store& store, std::string_view sql, const std::vector<Value>& parameters = {}) {
    std::int64_t count = 0;
    store.Transact(
        [&](Transaction& transaction) { count = transaction.QueryOne(sql, parameters)->Int(0); });
    return count;
}

TEST_P(StoreTest, MigratesFromEmptyAndFromThePreviousSchemaKeepingTheData) {
    const auto store = OpenEmpty();
    const auto migrations = Migrations();
    const int latest = migrations.back().version;
    const int previous = migrations[migrations.size() - 2].version;
    ASSERT_EQ(Migrate(*store, previous), previous);
    store->Transact([](Transaction& transaction) {
        transaction.Execute(
            "INSERT INTO users (id, username, create_ms, update_ms) VALUES (?, ?, ?, ?)",
            {std::string("u1"), std::string("ana"), std::int64_t{1}, std::int64_t{1}});
        transaction.Execute(
            "INSERT INTO leaderboard_records (board_id, expiry, owner_id, score, subscore, "
            "update_ms) VALUES (?, 0, ?, 7, 0, 1)",
            {std::string("zidu_global"), std::string("u1")});
    });
    EXPECT_EQ(Migrate(*store), latest);
    EXPECT_EQ(Migrate(*store), latest);  // nothing left to do
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users WHERE username = ?", {std::string("ana")}),
              1);
    EXPECT_EQ(
        Count(*store, "SELECT score FROM leaderboard_records WHERE board_id = ? AND owner_id = ?",
              {std::string("zidu_global"), std::string("u1")}),
        7);
}

TEST_P(StoreTest, TransactionsCommitWholeOrNotAtAll) {
    const auto store = OpenEmpty();
    Migrate(*store);
    const auto addUser = [&](const std::string& id, const std::string& name) {
        store->Transact([&](Transaction& transaction) {
            transaction.Execute(
                "INSERT INTO users (id, username, create_ms, update_ms) VALUES (?, ?, 0, 0)",
                {id, name});
        });
    };
    addUser("u1", "ana");
    EXPECT_THROW(addUser("u2", "ana"), Conflict);
    EXPECT_THROW(store->Transact([&](Transaction& transaction) {
        transaction.Execute("UPDATE users SET display_name = 'x'");
        throw std::runtime_error("changed my mind");
    }),
                 std::runtime_error);
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users WHERE display_name = 'x'"), 0);
    // A value is data, never SQL.
    addUser("u3", "x'); DROP TABLE users; --");
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users"), 2);

    // A statement run on its own commits by itself and gives its rows, or nothing when it fails.
    const auto runAdd = [&](const std::string& id, const std::string& name) {
        return store->Run(
            "INSERT INTO users (id, username, create_ms, update_ms) VALUES (?, ?, 0, 0) "
            "RETURNING username",
            {id, name});
    };
    const Rows added = runAdd("u4", "cy");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Text(0), "cy");
    EXPECT_THROW(runAdd("u5", "cy"), Conflict);
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users"), 3);
}

// Also when transactions that wait for each other commit together: one that fails takes only its
// own change with it.
TEST_P(StoreTest, ConcurrentIncrementsAreNotLost) {
    const auto store = OpenEmpty();
    Migrate(*store);
    store->Transact([](Transaction& transaction) {
        transaction.Execute(
            "INSERT INTO users (id, username, create_ms, update_ms) "
            "VALUES ('u1', 'ana', 0, 0)");
        transaction.Execute("INSERT INTO statistics (user_id, name, value) VALUES ('u1', 'n', 0)");
    });
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                const auto increment = [&](Transaction& transaction) {
                    transaction.Execute("UPDATE statistics SET value = value + 1 WHERE name = 'n'");
                    if (i % 5 == 0) {
                        throw std::runtime_error("changed my mind");
                    }
                };
                if (i % 5 == 0) {
                    EXPECT_THROW(store->Transact(increment), std::runtime_error);
                } else {
                    store->Transact(increment);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Count(*store, "SELECT value FROM statistics"), 80);
}

// Writers that run at once may share a commit; each still keeps or loses only its own work.
TEST_P(StoreTest, ConcurrentWritersKeepOrLoseOnlyTheirOwnWork) {
    const auto store = OpenEmpty();
    Migrate(*store);
    constexpr int kThreads = 8, kEach = 30;
    std::atomic<int> conflicts = 0, refusals = 0;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kEach; ++i) {
                const std::string id = std::to_string(thread) + "-" + std::to_string(i);
                // Every third one takes a name that another thread also takes; every fifth
                // changes its mind after writing.
                const std::string name = i % 3 == 0 ? "shared-" + std::to_string(i) : id;
                try {
                    store->Transact([&](Transaction& transaction) {
                        transaction.Execute(
                            "INSERT INTO users (id, username, create_ms, update_ms) "
                            "VALUES (?, ?, 0, 0)",
                            {id, name});
                        if (i % 5 == 1) {
                            throw std::invalid_argument("changed my mind");
                        }
                    });
                } catch (const Conflict&) {
                    ++conflicts;
                } catch (const std::invalid_argument&) {
                    ++refusals;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Only a kept row can stand in another's way, so each name kept is refused to the others.
    int kept = 0, mindChanged = 0;
    for (int i = 0; i < kEach; ++i) {
        mindChanged += i % 5 == 1;
        kept += i % 3 == 0 && i % 5 != 1;
    }
    EXPECT_EQ(refusals, kThreads * mindChanged);
    EXPECT_EQ(conflicts, (kThreads - 1) * kept);
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users"), kThreads * kEach - conflicts - refusals);
    EXPECT_EQ(
        Count(*store, "SELECT COUNT(DISTINCT username) FROM users WHERE username LIKE 'shared-%'"),
        kept);
}

TEST_P(StoreTest, ReadTransactionsSeeCommittedDataAndRefuseToWrite) {
    const auto store = OpenEmpty();
    Migrate(*store);
    store->Transact([](Transaction& transaction) {
        transaction.Execute(
            "INSERT INTO users (id, username, create_ms, update_ms) VALUES ('u1', 'ana', 0, 0)");
    });
    std::string name;
    store->Read([&](Transaction& transaction) {
        name = transaction.QueryOne("SELECT username FROM users")->Text(0);
    });
    EXPECT_EQ(name, "ana");
    EXPECT_THROW(store->Read([](Transaction& transaction) {
        transaction.Execute("UPDATE users SET username = 'eve'");
    }),
                 std::runtime_error);
    EXPECT_EQ(Count(*store, "SELECT COUNT(*) FROM users WHERE username = 'ana'"), 1);
    // A statement read alone keeps no snapshot after it: the next sees a later commit.
    EXPECT_EQ(store->Select("SELECT username FROM users WHERE id = ?", {"u1"}).front().Text(0),
              "ana");
    store->Transact(
        [](Transaction& transaction) { transaction.Execute("UPDATE users SET username = 'bea'"); });
    EXPECT_EQ(store->Select("SELECT username FROM users").front().Text(0), "bea");
    EXPECT_THROW(store->Select("UPDATE users SET username = 'eve' RETURNING id"),
                 std::runtime_error);
}

// How often SQLite's log has started afresh: the checkpoint count in its header.
std::uint32_t LogStarts(const QString& database) {
    QFile log(database + "-wal");
    if (!log.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray header = log.read(16);
    return header.size() < 16 ? 0 : qFromBigEndian<quint32>(header.constData() + 12);
}

// A log that never starts afresh takes every write's pages, and each sync its new size.
TEST(SqliteLogTest, StartsAfreshWhileWritesKeepComing) {
    QTemporaryDir folder;
    const QString file = folder.filePath("zidu.db");
    const auto store = OpenSqlite(file.toStdString(), 1);
    store->Transact([](Transaction& transaction) {
        transaction.Script("CREATE TABLE saves (id INTEGER PRIMARY KEY, data TEXT)");
    });
    const std::string save(40 * 1024, 'a');
    const std::uint32_t before = LogStarts(file);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (std::int64_t write = 0; LogStarts(file) < before + 2; ++write) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the log grew without end";
        store->Transact([&](Transaction& transaction) {
            transaction.Execute("INSERT OR REPLACE INTO saves VALUES (?, ?)", {write % 50, save});
        });
    }
}

constexpr std::int64_t kLargeSaves = 600;
constexpr std::int64_t kLargeSaveBytes = 5 * 1024 + 7;

// 600 saves of 5 KB written in one transaction, more than the log's writer holds before writing
// and more than its cache, which then spills and reads some back; `more` runs after them in the
// same transaction. Gives the count and the total length that another store on the file reads.
struct WhatAnotherReads {
    std::int64_t saves;
    std::int64_t bytes;
};
WhatAnotherReads CommitLargeTransaction(const std::function<void(Transaction&)>& more) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("zidu.db").toStdString();
    const auto writer = OpenSqlite(file, 1);
    writer->Transact([](Transaction& transaction) {
        transaction.Script("CREATE TABLE saves (id INTEGER PRIMARY KEY, data TEXT)");
    });
    writer->Transact([&](Transaction& transaction) {
        const std::string save(kLargeSaveBytes, 'a');
        for (std::int64_t id = 0; id < kLargeSaves; ++id) {
            transaction.Execute("INSERT INTO saves VALUES (?, ?)", {id, save});
        }
        more(transaction);
    });
    const Row read =
        OpenSqlite(file, 1)->Select("SELECT COUNT(*), SUM(LENGTH(data)) FROM saves").front();
    return {read.Int(0), read.Int(1)};
}

// A transaction's frames are in the log's file once it commits, however many it writes.
TEST(SqliteLogTest, ATransactionIsInTheFileOnceCommittedWhateverItsSize) {
    const WhatAnotherReads read = CommitLargeTransaction([](Transaction&) {});
    EXPECT_EQ(read.saves, kLargeSaves);
    EXPECT_EQ(read.bytes, kLargeSaves * kLargeSaveBytes);
}

// A savepoint's journal holds what its changes overwrote of the transaction's own pages, and
// when it outgrows what is kept in memory it goes on in a file: the work still commits whole.
TEST(SqliteLogTest, ASavepointThatRewritesMegabytesOfItsTransactionCommits) {
    const WhatAnotherReads read = CommitLargeTransaction([](Transaction& transaction) {
        transaction.Script("SAVEPOINT rewrite");
        transaction.Execute("UPDATE saves SET data = data || 'b'");
        transaction.Script("RELEASE rewrite");
    });
    EXPECT_EQ(read.saves, kLargeSaves);
    EXPECT_EQ(read.bytes, kLargeSaves * (kLargeSaveBytes + 1));
}

INSTANTIATE_TEST_SUITE_P(, StoreTest, testing::Values(EngineKind::kSqlite, EngineKind::kPostgres),
                         [](const auto& info) {
                             return info.param == EngineKind::kSqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
}  // namespace zidu::server
