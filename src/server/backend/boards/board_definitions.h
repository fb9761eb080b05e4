#pragma once

#include <cstdint>
#include <string>

// What a board is, as the title data defines it, and the periods that its records live in:
// plain values, read once at start.
namespace zidu::server {

// How a write combines with the stored score.
enum class BoardOperator { kBest, kIncr, kDecr, kSet };

// When a board's period ends, in UTC: weekly on Monday at 00:00, monthly on the first at 00:00.
enum class BoardReset { kNever, kWeekly, kMonthly };

struct BoardDefinition {
    std::string id;  // the game id, "_" and the statistic's name
    BoardOperator op = BoardOperator::kIncr;
    BoardReset reset = BoardReset::kNever;
    // The player's statistic that holds the score of their record: the id after its first "_".
    std::string statistic;
};

// The end of the period that holds `nowSeconds`: the first reset after it, in Unix seconds; 0 on a
// board without periods.
std::int64_t PeriodEnd(BoardReset reset, std::int64_t nowSeconds);
// "2027-01-04T00:00:00+00:00".
std::string DateTimeText(std::int64_t unixSeconds);
void AppendDateTime(std::string& out, std::int64_t unixSeconds);

}  // namespace zidu::server
