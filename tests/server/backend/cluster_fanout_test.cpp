#include "server/backend/realtime/cluster_fanout.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "support/harness/patience.h"
#include "support/harness/postgres_database.h"

namespace zidu::server {
namespace {

// The rows of `pushes` that a reader asks for, behind a database whose commits can be made to
// fail once the statements have run, as when the connection is lost at the commit.
class PushesStore final : public Store, Transaction {
public:
    Engine engine() const override { return Engine::kPostgres; }
    bool Answers() override { return true; }
    void Transact(const std::function<void(Transaction&)>& work) override {
        const std::lock_guard lock(mutex_);
        work(*this);
        if (failingCommits_ > 0) {
            --failingCommits_;
            throw Unavailable("the connection was lost at the commit");
        }
    }
    void Read(const std::function<void(Transaction&)>& work) override { Transact(work); }
    void FailCommits(int count) {
        const std::lock_guard lock(mutex_);
        failingCommits_ = count;
    }
    void Add(const std::string& userId, const std::string& message,
             const std::string& kind = "users") {
        const std::lock_guard lock(mutex_);
        rows_.push_back(
            Row({std::int64_t(rows_.size() + 1), kind, userId, message, std::int64_t(0)}));
    }

private:
    Rows Query(std::string_view sql, const std::vector<Value>& parameters) override {
        if (sql.find("MAX(seq)") != std::string_view::npos) {
            return {Row({std::int64_t(rows_.size())})};
        }
        Rows after;
        for (const Row& row : rows_) {
            if (row.Int(0) > std::get<std::int64_t>(parameters.at(0))) {
                after.push_back(row);
            }
        }
        return after;
    }
    std::int64_t Execute(std::string_view, const std::vector<Value>&) override { return 0; }
    void Script(std::string_view) override {}

    std::mutex mutex_;
    Rows rows_;
    int failingCommits_ = 0;
};

struct Heard final : Link {
    void Send(std::string message) override { messages.push_back(std::move(message)); }
    void Close(std::string_view) override {}
    std::vector<std::string> messages;
};

// Deliveries wait here for the test's thread, which plays the network thread.
class Network {
public:
    ClusterFanout::Runner Runner() {
        return [this](std::function<void()> job) {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            arrived_.notify_one();
        };
    }
    bool RunNext(std::chrono::milliseconds patience = kPatience) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, patience, [&] { return !jobs_.empty(); })) {
            return false;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> jobs_;
};

TEST(ClusterFanoutTest, PushesOfAReadWhoseCommitFailedAreReadAgain) {
    PushesStore store;
    Realtime realtime{BackendLimits{}};
    Heard socket;
    realtime.Open(socket, "ana", Time{});
    Network network;
    // No database listens there: the reader goes at the pace of its poll.
    ClusterFanout fanout(store, "postgresql:///zidu?host=/nonexistent", realtime, network.Runner(),
                         [](const std::function<void()>&) {});
    store.FailCommits(1);
    store.Add("ana", "first");
    store.Add("ana", "second");
    fanout.Start("this-process");
    ASSERT_TRUE(network.RunNext()) << "the pushes were passed over";
    EXPECT_THAT(socket.messages, testing::ElementsAre("first", "second"));
    fanout.Stop();
}

// A join reads where the pushes stand in its transaction, and its socket listens only once that
// has committed: what committed in between may have been delivered already, and still reaches it.
TEST(ClusterFanoutTest, ASocketHearsWhatCommittedAfterItsJoinThoughItCameBeforeTheSocketListened) {
    PushesStore store;
    Realtime realtime{BackendLimits{}};
    Heard socket;
    realtime.Open(socket, "ana", Time{});
    const SocketRef ana{&socket, 1};  // the first socket's serial
    Network network;
    ClusterFanout fanout(store, "postgresql:///zidu?host=/nonexistent", realtime, network.Runner(),
                         [](const std::function<void()>&) {});
    store.Add("3.clan", "before the join", "channel");
    const std::int64_t joinedAt = 1;
    store.Add("3.clan", "after the join", "channel");
    store.Add("3.other", "of another clan", "channel");
    fanout.Start("this-process");
    ASSERT_TRUE(network.RunNext());
    ASSERT_THAT(socket.messages, testing::IsEmpty());

    ASSERT_TRUE(realtime.Listen(ana, "3.clan", joinedAt));
    ASSERT_TRUE(realtime.Listen(ana, "3.clan", joinedAt));  // again: nothing twice
    store.Add("3.clan", "later", "channel");
    ASSERT_TRUE(network.RunNext());
    EXPECT_THAT(socket.messages, testing::ElementsAre("after the join", "later"));
    fanout.Stop();
}

// An eviction has its place among the pushes. One that committed after a join's check keeps the
// socket out of the channel, though it was delivered before the socket listened; one from before
// the check, delivered late, leaves a socket that joined again listening.
TEST(ClusterFanoutTest, AnEvictionAfterAJoinsCheckKeepsItsSocketOutWhicheverComesFirst) {
    PushesStore store;
    Realtime realtime{BackendLimits{}};
    Heard socket;
    realtime.Open(socket, "ana", Time{});
    const SocketRef ana{&socket, 1};
    Network network;
    ClusterFanout fanout(store, "postgresql:///zidu?host=/nonexistent", realtime, network.Runner(),
                         [](const std::function<void()>&) {});
    store.Add("3.clan", "before the join", "channel");
    const std::int64_t joinedAt = 1;
    store.Add("3.clan", "while a member", "channel");
    store.Add("ana", "3.clan", "evict");
    store.Add("ana", "3.other", "evict");
    const std::int64_t joinedAgainAt = 4;
    store.Add("3.clan", "after the kick", "channel");
    ASSERT_TRUE(realtime.Listen(ana, "3.other", joinedAgainAt));
    fanout.Start("this-process");
    ASSERT_TRUE(network.RunNext());

    EXPECT_FALSE(realtime.Listen(ana, "3.clan", joinedAt));
    store.Add("3.clan", "later", "channel");
    store.Add("3.other", "heard in the clan joined again", "channel");
    ASSERT_TRUE(network.RunNext());
    EXPECT_THAT(socket.messages,
                testing::ElementsAre("while a member", "heard in the clan joined again"));
    fanout.Stop();
}

// On a database: pushes come from their notifications while these follow one another, and from
// the rows past a number that a transaction which rolled back took, or for a push too long to
// carry; either way each is heard once, in the order of the commits.
TEST(ClusterFanoutTest, EachPushIsHeardOnceInOrderWhetherItsNotificationCarriesItOrNot) {
    if (!PostgresDatabase::ServerAddress()) {
        GTEST_SKIP() << "No PostgreSQL server: run under scripts/with-postgres";
    }
    const PostgresDatabase database;
    const QTemporaryDir folder;
    const std::unique_ptr<Store> store =
        OpenStore(database.address(), folder.path().toStdString(), 2);
    Realtime realtime{BackendLimits{}};
    Heard socket;
    realtime.Open(socket, "ana", Time{});
    Network network;
    ClusterFanout fanout(*store, database.address(), realtime, network.Runner(),
                         [](const std::function<void()>&) {});
    const auto push = [&](const std::string& message, bool rollsBack = false) {
        Call call;
        try {
            store->Transact([&](Transaction& transaction) {
                fanout.ToUsers(transaction, call, {"ana"}, message);
                if (rollsBack) {
                    throw std::runtime_error("rolled back");
                }
            });
        } catch (const std::runtime_error&) {
            if (!rollsBack) {
                throw;
            }
        }
    };
    push("before the listening");
    fanout.Start("this-process");
    ASSERT_TRUE(network.RunNext());  // from the rows, once the notifications are heard
    const std::string tooLong(10'000, 'x');
    push("carried");
    push("never sent", /*rollsBack=*/true);
    push("after a number passed over");
    push(tooLong);
    push("carried again");
    while (socket.messages.size() < 5 && network.RunNext()) {
    }
    // The rows are read again at the pace of the poll, and give nothing twice.
    EXPECT_FALSE(network.RunNext(std::chrono::seconds(1)));
    EXPECT_THAT(socket.messages,
                testing::ElementsAre("before the listening", "carried",
                                     "after a number passed over", tooLong, "carried again"));
    fanout.Stop();
}

}  // namespace
}  // namespace zidu::server
