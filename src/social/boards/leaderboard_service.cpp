/*
 * Has the configured boards listed, sends score changes to them and pays out the prizes of ended
 * periods. Listing and the work on expiry times are handed on by creating components such as
 * RequestLeaderboard in the world, while score changes and prizes are worked out here. A board is
 * found by its name in leaderboardConfig. For a prize, the record's rank picks the transaction and
 * its period end, as Unix seconds, identifies the period. A list of paid periods in the save is
 * checked before a grant or a popup and extended just before the grant.
 */
#include "social/boards/leaderboard_service.h"

#include <QDateTime>

#include "shell/catalog_keys.h"
#include "shell/components/leaderboards.h"
#include "shell/config/package_config.h"
#include "shell/local_settings.h"
#include "shell/services/boards.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"
#include "shell/stored_text.h"

namespace zidu {
namespace {

// How long after the service's creation the periods that ended while the game was closed are
// looked at, in seconds of game time.
constexpr Seconds kInitialExpiryCheckDelay{3};
// The periods of a board whose paid prizes are remembered; older ones can no longer come back.
constexpr size_t kPaidPeriodsKept = 12;

// Parsing runs without exceptions: malformed text gives a discarded value, which is no object, so
// the caller gets an empty one. The next MarkPrizePaid then writes a fresh object over the damaged
// text.
nlohmann::json ReadObject(SaveKey key) {
    const std::string text = EconomyServices::Saves().GetString(key, "");
    nlohmann::json object =
        text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
    return object.is_object() ? object : nlohmann::json::object();
}

}  // namespace

std::optional<std::string> ExpiryUnixText(const BoardRecord& record) {
    return ExpiryUnixText(record.expiryTime);
}

// The paid list and the popup queue compare periods by this text, so two spellings of one instant
// must come out alike: "1970-01-02T00:00:00Z" and "1970-01-02T01:00:00+01:00" both give "86400".
std::optional<std::string> ExpiryUnixText(const std::string& expiryTime) {
    if (expiryTime.empty()) {
        return std::nullopt;
    }
    const QDateTime expiry = QDateTime::fromString(QString::fromStdString(expiryTime), Qt::ISODate);
    if (!expiry.isValid()) {
        return std::nullopt;
    }
    return std::to_string(expiry.toSecsSinceEpoch());
}

// A config passed in takes the place of the LeaderboardConfig asset, which is then not loaded.
LeaderboardService::LeaderboardService(std::optional<::zidu::LeaderboardConfig> config)
    : leaderboardConfig(config
                            ? std::move(*config)
                            : ConfigAssets::Load<::zidu::LeaderboardConfig>("LeaderboardConfig")) {
    leaderboardContainers.clear();
    After(kInitialExpiryCheckDelay, [this] { CheckExpiryDateOnLoad(); });
}

// The match is exact, letter case included, and an unknown name gives null. The pointer leads into
// leaderboardConfig.configs, so it holds only as long as that vector is left unchanged.
const LeaderboardConfigInstance* LeaderboardService::ConfigOf(
    std::string_view statisticsName) const {
    const auto found = std::ranges::find(leaderboardConfig.configs, statisticsName,
                                         &LeaderboardConfigInstance::statisticsName);
    return found == leaderboardConfig.configs.end() ? nullptr : &*found;
}

void LeaderboardService::RequestLeaderboards() {
    if (!canRefresh) {
        return;
    }
    for (const LeaderboardConfigInstance& board : leaderboardConfig.configs) {
        if (board.hasPublicView) {
            core.Create<RequestLeaderboard>(board);
        }
    }
    // The cooldown starts even when no board had a public view, so the next request waits in that
    // case too.
    StartLeaderboardCooldown();
}

void LeaderboardService::StartLeaderboardCooldown() {
    canRefresh = false;
    // The length is read here, so a change to leaderboardRefreshCooldown counts from the next
    // start, not for a cooldown already running.
    After(Seconds(leaderboardRefreshCooldown), [this] { RefreshLeaderboardCooldown(); });
}

void LeaderboardService::RefreshLeaderboardCooldown() { canRefresh = true; }

void LeaderboardService::HideAllLeaderboardTooltips() {
    core.Create<::zidu::HideAllLeaderboardTooltips>();
}

std::string LeaderboardService::GetLeaderboardTimerName(std::string_view leaderboardName) {
    return fmt::format("leaderboard_{}", leaderboardName);
}

void LeaderboardService::ListAgainAfterItsPeriod(std::string leaderboardName) {
    // Deferred: the countdown says so from inside the timers' own update.
    After(Seconds::zero(), [this, name = std::move(leaderboardName)] {
        // The board is looked up when the callback runs, not when it is scheduled, so no pointer
        // into the config is kept across the delay.
        const LeaderboardConfigInstance* board = ConfigOf(name);
        if (!board || !board->hasFrequency) {
            return;
        }
        const CoreEntity current =
            core.EntityWith<&CurrentLeaderboardExpiryTime::leaderboardName>(name);
        // A board with no known period end is remembered with an empty text, which counts as a
        // period like the others: a second call that still finds none stops below.
        const std::string ended =
            current ? current.Get<CurrentLeaderboardExpiryTime>().expiryTime : std::string();
        // Once per period: a device whose clock runs ahead of the server's hears of the same
        // period again, and its countdown waits at zero for the next refresh.
        const auto asked = periodsListedAgain_.find(name);
        if (asked != periodsListedAgain_.end() && asked->second == ended) {
            return;
        }
        // With end A remembered, a further call that finds A returns above, and one that finds B
        // stores B and lists the board again.
        periodsListedAgain_[name] = ended;
        core.Create<RequestLeaderboard>(*board);
    });
}

void LeaderboardService::CheckExpiryDateOnLoad() { core.Create<CheckInitialLeaderboardExpiry>(); }

// The first row of the map decides. The lose value comes back as the table holds it, with no sign
// changed: a row with win 30 and lose -20 gives -20 for a loss.
int LeaderboardService::GetTrophyDelta(std::string_view mapID, bool isWin) const {
    for (const LeaderboardTrophyConfig& row : leaderboardConfig.leaderboardTrophyConfig) {
        if (row.mapID == mapID) {
            return isWin ? row.win : row.lose;
        }
    }
    return 0;
}

// A name without a configured board is passed over silently.
void LeaderboardService::UpdateLeaderboard(LeaderboardNames statisticsName, int value) {
    if (const LeaderboardConfigInstance* board = ConfigOf(NameOf(statisticsName))) {
        Run(Submit(*board, value));
    }
}

// The board is taken by value because the coroutine suspends while the backend answers; its own
// copy stays valid whatever happens to the config meanwhile.
Task LeaderboardService::Submit(LeaderboardConfigInstance board, int value) {
    IBoards& boards = Service<IBoards>();
    int finalValue = value;
    if (board.aggregationMethod != AggregationMethod::Set) {
        // The floor holds for the change itself, not for the board's total.
        if (board.hasMinimumValue) {
            // With a minimum of 0, a change of -5 is sent as 0 and a change of 8 as 8.
            finalValue = std::max(value, board.minimumValue);
        }
    } else {
        // A Set board keeps the total, which the client works out from the stored score.
        BackendOutcome<BoardRecordList> own;
        co_await boards.ListAroundPlayer(board.statisticsName, 1, own);
        // Sent alone, the change would replace the stored total.
        if (!own) {
            Log::Warning("The score of board {} could not be read, so the change is not sent: {}",
                         board.statisticsName, own.error->message);
            co_return;
        }
        // Without a stored record, or with a score that does not read as an int, finalValue stays
        // the change itself: a first change of 30 is written as a total of 30.
        if (!own.value.records.empty()) {
            if (const auto score = FromStoredText<int>(own.value.records.front()->score)) {
                finalValue = *score + value;
            }
        }
        // Here the floor holds for the new total: a stored 10 and a change of -25 make -15, which
        // a minimum of 0 raises to 0.
        if (board.hasMinimumValue) {
            finalValue = std::max(finalValue, board.minimumValue);
        }
    }
    BackendOutcome<int> kept;
    co_await boards.Write(board.statisticsName, finalValue, kept);
}

// The expiry is looked up inside the deferred callback, so the check carries the value that holds
// then. A board without a known expiry raises no check.
void LeaderboardService::CheckLeaderboardExpiryTime(std::string leaderboardName) {
    After(Seconds::zero(), [this, name = std::move(leaderboardName)] {
        const CoreEntity expiry =
            core.EntityWith<&CurrentLeaderboardExpiryTime::leaderboardName>(name);
        if (expiry) {
            core.Create<CheckLeaderboardExpiry>(
                name, expiry.Get<CurrentLeaderboardExpiryTime>().expiryTime);
        }
    });
}

std::optional<EconomyVirtualTransaction> LeaderboardService::GetTransactionFromRecord(
    const BoardRecord& record, std::string_view leaderboardName) const {
    const auto rank = FromStoredText<int>(record.rank);
    const auto table = std::ranges::find(leaderboardConfig.leaderboardRewardData, leaderboardName,
                                         &LeaderboardRewardData::selectedLeaderboard);
    if (!rank || table == leaderboardConfig.leaderboardRewardData.end()) {
        return std::nullopt;
    }
    for (const LeaderboardRewardDataEntry& row : table->rewardData) {
        // Both ends of a row belong to it, and the first matching row wins. With rows 1 to 1 and 2
        // to 10, rank 10 takes the second row's transaction and rank 11 gets none.
        if (row.from <= *rank && *rank <= row.to) {
            return row.transaction;
        }
    }
    return std::nullopt;
}

// The save holds one object with an array of period ends per board, such as {"weekly": ["86400"]}.
// A missing board or a value that is no array counts as not paid. The save is read on each call,
// so a mark just written is seen at once.
bool LeaderboardService::IsPrizePaid(std::string_view leaderboardName,
                                     std::string_view expiryUnix) const {
    const nlohmann::json paid = ReadObject(LocalSettings::LeaderboardPaidPrizes);
    const auto board = paid.find(leaderboardName);
    return board != paid.end() && board->is_array() &&
           std::ranges::find(*board, nlohmann::json(expiryUnix)) != board->end();
}

void LeaderboardService::MarkPrizePaid(std::string_view leaderboardName,
                                       std::string_view expiryUnix) {
    nlohmann::json paid = ReadObject(LocalSettings::LeaderboardPaidPrizes);
    nlohmann::json& board = paid[std::string(leaderboardName)];
    // Indexing a board for the first time creates a null value, which becomes an array here; a
    // stored value of another type is replaced as well.
    if (!board.is_array()) {
        board = nlohmann::json::array();
    }
    board.push_back(expiryUnix);
    // New ends are appended, so the front is the one marked longest ago: marking a thirteenth
    // period drops the first.
    while (board.size() > kPaidPeriodsKept) {
        board.erase(board.begin());
    }
    EconomyServices::Saves().SetString(LocalSettings::LeaderboardPaidPrizes, paid.dump());
}

void LeaderboardService::GrantAndShowLeaderboardReward(const BoardRecordRef& record,
                                                       const std::string& leaderboardName) {
    const auto prize = GetTransactionFromRecord(*record, leaderboardName);
    if (!prize) {
        Log::Info("couldn't find the transaction from record");
        return;
    }
    // The period end is the key of the paid mark, so a record without a readable one pays nothing:
    // its prize could not be told from one already paid.
    const auto expiry = ExpiryUnixText(*record);
    if (!expiry || IsPrizePaid(leaderboardName, *expiry)) {
        return;
    }
    // Marked before the purchase on purpose: if the game stops between the two steps, the prize is
    // lost rather than granted again after a restart.
    MarkPrizePaid(leaderboardName, *expiry);
    EconomyServices::TransactionService().PurchaseTransaction(*prize);
    // A prize whose Transaction() is null still goes through the purchase, but there is nothing to
    // show for it.
    if (const auto* transaction = prize->Transaction()) {
        Service<IRewardView>().ShowReward(*transaction,
                                          CatalogKeys::StaticProperties::LeaderboardIcon,
                                          ChestAnimationType::None, nullptr);
    }
}

void LeaderboardService::SaveLeaderboardExpiryOnPrefs(std::string leaderboardName,
                                                      std::string expiryTimeUnix) {
    // The component shares its name with this method, so it needs the full qualification; the bare
    // name would find the method.
    core.Create<::zidu::SaveLeaderboardExpiryOnPrefs>(std::move(leaderboardName),
                                                      std::move(expiryTimeUnix));
}

void LeaderboardService::DeleteLeaderboardExpiryFromPrefs(std::string leaderboardName,
                                                          std::string onlyExpiry) {
    core.Create<::zidu::DeleteLeaderboardExpiryFromPrefs>(std::move(leaderboardName),
                                                          std::move(onlyExpiry));
}

void LeaderboardService::AddLeaderboardPopUpViewCache(const BoardRecordRef& record,
                                                      std::string leaderboardName) {
    // Nothing to claim: a rank without a prize, or a period paid already.
    const auto expiry = ExpiryUnixText(*record);
    if (!GetTransactionFromRecord(*record, leaderboardName) || !expiry ||
        IsPrizePaid(leaderboardName, *expiry)) {
        return;
    }
    auto queued = core.Has<LeaderboardRewardPopUpCache>()
                      ? core.Get<LeaderboardRewardPopUpCache>().value
                      : std::vector<std::pair<BoardRecordRef, std::string>>{};
    // Compared by board and period end, not by record, so a record fetched anew for the same
    // period does not queue its prize a second time.
    const bool already = std::ranges::any_of(queued, [&](const auto& entry) {
        return entry.second == leaderboardName && ExpiryUnixText(*entry.first) == expiry;
    });
    if (!already) {
        queued.emplace_back(record, std::move(leaderboardName));
    }
    core.Replace<LeaderboardRewardPopUpCache>(std::move(queued));
}

}  // namespace zidu
