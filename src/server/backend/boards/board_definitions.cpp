// The boards as the title data defines them, and their periods: what a board's id means, when
// its period ends, and how a period's end is written out. Reads of the title data happen once, at
// start; the rest is arithmetic on the clock, with no allocation but the written text.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "server/backend/boards/boards.h"
#include "server/backend/functions/title_data.h"

namespace zidu::server {
namespace {

// The title data's member that lists the boards.
constexpr std::string_view kBoardsKey = "Leaderboards";

// A UTC day in Unix time always has this length, leap seconds not being counted, so days and
// seconds convert by plain arithmetic.
constexpr std::int64_t kSecondsPerDay = 24 * 3600;

struct OperatorName {
    std::string_view name;
    BoardOperator op;
};
// Names are matched exactly, case included, so "Best" is refused.
constexpr OperatorName kOperators[] = {{"best", BoardOperator::kBest},
                                       {"incr", BoardOperator::kIncr},
                                       {"decr", BoardOperator::kDecr},
                                       {"set", BoardOperator::kSet}};

struct ResetName {
    std::string_view name;
    BoardReset reset;
};
constexpr ResetName kResets[] = {{"never", BoardReset::kNever},
                                 {"weekly", BoardReset::kWeekly},
                                 {"monthly", BoardReset::kMonthly}};

// Rounds down where C++ division rounds toward zero, so times before 1970 fall in the right day:
// -1 over 86400 gives 0 with remainder -1, hence day -1. It holds for a positive `b` only.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// Throws on a definition that it cannot read instead of guessing one, and names the board in the
// error.
BoardDefinition ReadDefinition(const std::string& id, const Json& settings) {
    if (!settings.is_object()) {
        throw std::runtime_error(fmt::format("The board {} must be a JSON object", id));
    }
    const std::string op = settings.value("operator", "");
    // A board that leaves out its reset has a single period without an end.
    const std::string reset = settings.value("reset", "never");
    // Both searches give the array's end for an unknown name, so neither result may be
    // dereferenced before the check below.
    const auto* foundOp = std::ranges::find(kOperators, op, &OperatorName::name);
    const auto* foundReset = std::ranges::find(kResets, reset, &ResetName::name);
    if (foundOp == std::end(kOperators) || foundReset == std::end(kResets)) {
        throw std::runtime_error(fmt::format(
            "The board {} needs an \"operator\" of best, incr, decr or set and a \"reset\" of "
            "never, weekly or monthly",
            id));
    }
    // Only the first "_" splits the id: "g1_high_score" keeps "high_score". An id without one is
    // itself the statistic.
    const size_t prefix = id.find('_');
    return {id, foundOp->op, foundReset->reset,
            prefix == std::string::npos ? id : id.substr(prefix + 1)};
}

}  // namespace

// The end lies strictly after `nowSeconds`: a time exactly on a reset already belongs to the
// period that begins there.
std::int64_t PeriodEnd(BoardReset reset, std::int64_t nowSeconds) {
    using namespace std::chrono;
    const std::int64_t day = FloorDiv(nowSeconds, kSecondsPerDay);
    switch (reset) {
        case BoardReset::kNever: return 0;
        case BoardReset::kWeekly: {
            // Day 0 of the epoch was a Thursday, three days after a Monday.
            const std::int64_t sinceMonday = (day + 3) % 7 < 0 ? (day + 3) % 7 + 7 : (day + 3) % 7;
            // Day 0 is 3 days past its Monday, so its week ends on day 0 - 3 + 7 = 4, Monday 5
            // January 1970. Day 4 itself gives day 11.
            return (day - sinceMonday + 7) * kSecondsPerDay;
        }
        case BoardReset::kMonthly: {
            const year_month_day date{sys_days{days{day}}};
            // Going to the first before adding the month keeps the date valid, as 31 January plus
            // a month would be 31 February. December carries into the next year.
            const year_month_day next =
                year_month_day{date.year(), date.month(), std::chrono::day{1}} + months{1};
            return sys_days{next}.time_since_epoch().count() * kSecondsPerDay;
        }
    }
    return 0;
}

std::string DateTimeText(std::int64_t unixSeconds) {
    std::string text;
    AppendDateTime(text, unixSeconds);
    return text;
}

void AppendDateTime(std::string& out, std::int64_t unixSeconds) {
    using namespace std::chrono;
    const std::int64_t day = FloorDiv(unixSeconds, kSecondsPerDay);
    // Within 0 to 86399 even before 1970, because the day was rounded down: -1 gives day -1 and
    // second 86399, which is 23:59:59.
    const std::int64_t second = unixSeconds - day * kSecondsPerDay;
    const year_month_day date{sys_days{days{day}}};
    const int year = static_cast<int>(date.year());
    // Such a year does not fit the four digits of the fixed layout below.
    if (year < 0 || year > 9999) {
        out += fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}+00:00", year,
                           static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                           second / 3600, second / 60 % 60, second % 60);
        return;
    }
    // Every record of every answer has one: written by hand, as fixed fields.
    std::array<char, 25> text{};
    // Fills the field from its last digit to its first, which pads with zeros: 7 in width 2
    // becomes "07". The value must not be negative, and digits beyond the width are dropped.
    const auto put = [&](size_t at, int value, int width) {
        for (int digit = width - 1; digit >= 0; --digit, value /= 10) {
            text[at + static_cast<size_t>(digit)] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    text[7] = '-';
    put(8, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    text[10] = 'T';
    put(11, static_cast<int>(second / 3600), 2);
    text[13] = ':';
    put(14, static_cast<int>(second / 60 % 60), 2);
    text[16] = ':';
    put(17, static_cast<int>(second % 60), 2);
    // Six characters from position 19 fill the 25 exactly.
    std::ranges::copy(std::string_view("+00:00"), text.begin() + 19);
    out.append(text.data(), text.size());
}

// The callbacks given to `writes_` hold `this`, so the object must stay at its address while they
// can run.
Boards::Boards(const TitleData& titleData, Runner toWorkers)
    : writes_(
          std::move(toWorkers), [this](auto& batch) { return CommitBatch(batch); },
          [this](auto& batch) { AnswerBatch(batch); },
          Gathering{.most = kMostGathering, .rule = Gathering::kAsManyAsTheLast},
          kMostWritesABatch) {
    const auto found = titleData.values().find(kBoardsKey);
    if (found == titleData.values().end()) {
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in the same error. The member is a string that itself holds JSON.
    const Json boards = Json::parse(found->get<std::string>(), nullptr, false);
    if (!boards.is_object()) {
        throw std::runtime_error(
            fmt::format("The title data's \"{}\" must map board ids to boards", kBoardsKey));
    }
    for (const auto& [id, settings] : boards.items()) {
        // An error here leaves the constructor: one bad board stops them all from loading.
        definitions_.push_back(ReadDefinition(id, settings));
    }
}

// Null for an unknown id. The pointer leads into `definitions_` and holds only while that vector
// is unchanged.
const BoardDefinition* Boards::Find(std::string_view id) const {
    const auto found = std::ranges::find(definitions_, id, &BoardDefinition::id);
    return found == definitions_.end() ? nullptr : &*found;
}

std::int64_t Boards::PeriodOf(const BoardDefinition& board, std::int64_t expiry,
                              std::int64_t nowMs) const {
    if (board.reset == BoardReset::kNever) {
        return 0;
    }
    // An expiry other than 0 names its period and is taken as it is; 0 means the period that holds
    // `nowMs`.
    return expiry != 0 ? expiry : PeriodEnd(board.reset, FloorDiv(nowMs, 1000));
}

}  // namespace zidu::server
