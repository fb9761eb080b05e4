/*
 * Places a local time within the year's repeating cycle of seasons and works out from that place
 * when the season ends.
 */
#include "progression/tile_pass/tile_pass_calendar.h"

namespace zidu {
namespace {

using namespace std::chrono;

local_days NewYear(LocalTime now) {
    const year_month_day date{floor<days>(now)};
    return local_days{date.year() / January / 1};
}

}  // namespace

TilePassDay TilePassDayAt(const TilePassCalendar& calendar, LocalTime now) {
    const local_days today = floor<days>(now);
    const int dayOfYear = static_cast<int>((today - NewYear(now)).count()) + 1;
    const auto hour = duration_cast<hours>(now - today).count();
    TilePassDay result;
    // Before the hour the previous day still counts: 10 January at 14:00 with hour 15 gives day 9.
    result.day = dayOfYear - (hour < calendar.tilePassEndOfCycleHour ? 1 : 0);
    result.cycle = result.day / calendar.PeriodDays();
    result.dayInPeriod = result.day - calendar.PeriodDays() * result.cycle;
    return result;
}

LocalTime TilePassSeasonEnd(const TilePassCalendar& calendar, LocalTime now) {
    const TilePassDay today = TilePassDayAt(calendar, now);
    // With the defaults, day 60 is day 10 of cycle 1, so the end is day 60 − 10 + 30 = 80.
    const int endDay = today.day - today.dayInPeriod + calendar.tilePassCycleDays;
    return NewYear(now) + days(endDay - 1) + hours(calendar.tilePassEndOfCycleHour);
}

}  // namespace zidu
