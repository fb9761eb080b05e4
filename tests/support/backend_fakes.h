#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/services/accounts.h"
#include "shell/services/boards.h"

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

// The player is signed in as FakeBoards::kPlayerId, and every profile is empty.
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
};

}  // namespace zidu
