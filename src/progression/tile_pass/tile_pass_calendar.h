#pragma once

#include <chrono>

#include "platform/engine/clock.h"

namespace zidu {

// The calendar of the seasons, in whole days of the local clock.
struct TilePassCalendar {
    // Days of a season, then days without one.
    int tilePassCycleDays = 30;
    int offBattlePassNumberOfDays = 20;
    // The local hour at which a day of the pass begins.
    int tilePassEndOfCycleHour = 15;

    int PeriodDays() const { return tilePassCycleDays + offBattlePassNumberOfDays; }
};

struct TilePassDay {
    // 1 on 1 January from the hour on, 0 before it; the cycles begin anew each year.
    int day = 0;
    int cycle = 0;
    // From 0: the season runs while it is below the cycle's days.
    int dayInPeriod = 0;
};

TilePassDay TilePassDayAt(const TilePassCalendar& calendar, LocalTime now);

// The hour on the day of the year numbered D − d + C, so that every countdown of one season ends
// together, whenever it was made. That day may lie in the next year.
LocalTime TilePassSeasonEnd(const TilePassCalendar& calendar, LocalTime now);

}  // namespace zidu
