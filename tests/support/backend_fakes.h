#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/services/accounts.h"
#include "shell/services/analytics_backend.h"
#include "shell/services/boards.h"
#include "shell/services/store_backend.h"

// In-process stand-ins for the backend's subjects, which answer at once.
namespace zidu {

// A board keeps the last score written to it, as one whose operator sets; its listings are
// whatever a test puts in `listings`. A failure that a test sets answers every read until it is
// cleared, and writes still land, so that a write that follows a failed read shows.
class FakeBoards final : public IBoards {
public:
    Task List(std::string board, std::int64_t expiry, std::vector<std::string> ownerIds, int limit,
              BackendOutcome<BoardRecordList>& result) override {
        asked.push_back({board, expiry});
        if (!(result.error = failure)) {
            result.value = listings[{board, expiry}];
        }
        co_return;
    }

    Task ListAroundPlayer(std::string board, int limit,
                          BackendOutcome<BoardRecordList>& result) override {
        if (!(result.error = failure) && kept.contains(board)) {
            result.value.records = {std::make_shared<const BoardRecord>(
                BoardRecord{.ownerId = kPlayerId, .score = std::to_string(kept[board])})};
        }
        co_return;
    }

    Task Write(std::string board, int score, BackendOutcome<int>& result) override {
        written.emplace_back(board, score);
        result.value = kept[board] = score;
        co_return;
    }

    static constexpr const char* kPlayerId = "player";
    std::optional<BackendError> failure;
    std::map<std::string, int> kept;
    std::map<std::pair<std::string, std::int64_t>, BoardRecordList> listings;
    std::vector<std::pair<std::string, std::int64_t>> asked;  // board and period of each listing
    std::vector<std::pair<std::string, int>> written;
};

// The player is signed in as FakeBoards::kPlayerId, every profile read is empty, and each one
// saved is kept in `saved`.
class FakeAccounts final : public IAccounts {
public:
    std::string PlayerId() const override { return FakeBoards::kPlayerId; }
    Task AvatarUrl(std::string, BackendOutcome<std::optional<std::string>>& result) override {
        result.value = "";
        co_return;
    }
    Task AvatarUrls(
        std::vector<std::string> userIds,
        BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) override {
        for (const std::string& id : userIds) {
            result.value[id] = "";
        }
        co_return;
    }
    Task SaveProfile(ZiduProfileData profile, BackendOutcome<Done>&) override {
        saved.push_back(std::move(profile));
        co_return;
    }

    std::vector<ZiduProfileData> saved;
};

// Records what the store's purchases ask of the backend, by name ("owned", "buy coin1 a",
// "consume token...", "look up order..."); the test answers each call by its name, whenever it
// likes. The player signs in when the test calls `signIn`.
class FakeStoreBackend final : public IStoreBackend {
public:
    void WhenSignedIn(std::function<void()> then) override { signIn = std::move(then); }
    void Owned(Then then) override { Ask("owned", std::move(then)); }
    void Buy(const std::string& productId, const std::string& payload, ThenBought then) override {
        // Answered as the others are; of the purchases given, the first is the one sold.
        Ask("buy " + productId + " " + payload, [then = std::move(then)](const Purchases& answer) {
            then({.value = answer.value.empty() ? StorePurchase{} : answer.value.front(),
                  .error = answer.error});
        });
    }
    void Consume(const std::vector<std::string>& tokens, Then then) override {
        Ask(fmt::format("consume {}", fmt::join(tokens, " ")), std::move(then));
    }
    void LookUp(const std::vector<std::string>& orderIds, Then then) override {
        Ask(fmt::format("look up {}", fmt::join(orderIds, " ")), std::move(then));
    }

    // Answers the oldest call unanswered whose name begins with `call`.
    void Answer(std::string_view call, const Purchases& answer) {
        const auto asked = std::ranges::find_if(
            unanswered, [&](const auto& entry) { return entry.first.starts_with(call); });
        if (asked == unanswered.end()) {
            ADD_FAILURE() << "nothing asked of " << call;
            return;
        }
        const Then then = std::move(asked->second);
        unanswered.erase(asked);
        then(answer);
    }
    void Answer(std::string_view call, std::vector<StorePurchase> purchases) {
        Answer(call, Purchases{.value = std::move(purchases)});
    }
    // Ends the call as the store's refusal with this message.
    void Refuse(std::string_view call, std::string message) {
        Answer(call, Purchases{.error = BackendError{std::move(message), 400, 3}});
    }

    std::function<void()> signIn;
    std::vector<std::string> calls;
    std::deque<std::pair<std::string, Then>> unanswered;

private:
    void Ask(std::string call, Then then) {
        calls.push_back(call);
        unanswered.emplace_back(std::move(call), std::move(then));
    }
};

// Keeps every batch of analytics recorded, and answers each at once: with `failure` while a test
// sets it. Signed in from the start unless a test says otherwise; `SignIn` then calls those that
// waited.
class FakeAnalyticsBackend final : public IAnalyticsBackend {
public:
    bool SignedIn() const override { return signedIn; }
    void WhenSignedIn(std::function<void()> then) override {
        if (signedIn) {
            then();
        } else {
            waiting.push_back(std::move(then));
        }
    }
    void Record(std::vector<api::AnalyticsEvent> events, Then then) override {
        if (!failure) {
            batches.push_back(std::move(events));
        }
        then({.error = failure});
    }

    void SignIn() {
        signedIn = true;
        for (const auto& then : std::exchange(waiting, {})) {
            then();
        }
    }

    bool signedIn = true;
    std::optional<BackendError> failure;
    std::vector<std::vector<api::AnalyticsEvent>> batches;
    std::vector<std::function<void()>> waiting;
};

}  // namespace zidu
