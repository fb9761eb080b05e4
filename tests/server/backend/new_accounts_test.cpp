#include "server/backend/accounts/new_accounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zidu::server {
namespace {

// Counts the makes of each transaction; a transaction whose work throws commits nothing.
class CountingStore final : public Store {
public:
    Engine engine() const override { return Engine::kSqlite; }
    void Transact(const std::function<void(Transaction&)>& work) override {
        Counter counter;
        work(counter);
        committed.push_back(counter.makes);
    }
    bool Answers() override { return true; }

    // Makes per committed transaction.
    std::vector<int> committed;

private:
    struct Counter final : Transaction {
        Rows Query(std::string_view, const std::vector<Value>&) override { return {}; }
        std::int64_t Execute(std::string_view, const std::vector<Value>&) override {
            return ++makes;
        }
        void Script(std::string_view) override {}
        int makes = 0;
    };
};

// A burst larger than a batch arrives while the first sign-in's account is being written: every
// sign-in is told once, the batches stay within their bound, and a refusal stays its own.
TEST(NewAccountsTest, ABurstIsWrittenInBoundedBatchesAndEachSignInHearsOfItsOwn) {
    CountingStore store;
    NewAccounts accounts;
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
        store,
        [&](Transaction& transaction, bool) {
            transaction.Execute("INSERT");
            if (std::exchange(arrived, true)) {
                return;
            }
            // The rest arrive meanwhile, on other calls' threads in the server.
            for (int index = 1; index <= kBurst; ++index) {
                accounts.Run(
                    store,
                    [index](Transaction& transaction, bool) {
                        if (index == kRefused) {
                            throw std::runtime_error("the user name is taken");
                        }
                        transaction.Execute("INSERT");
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
    for (const int makes : store.committed) {
        EXPECT_LE(makes, 64);
        written += makes;
    }
    // The refused one's batch was written again a make at a time, without it.
    EXPECT_EQ(written, kBurst);
    EXPECT_GT(store.committed.size(), 3U);
}

}  // namespace
}  // namespace zidu::server
