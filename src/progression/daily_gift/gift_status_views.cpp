/*
 * Copies the gift's core components into properties that QML can bind to. Each view subscribes
 * when it is created and from then on follows the changes, without writing anything back to the
 * core.
 */
#include "progression/daily_gift/gift_status_views.h"

#include "progression/daily_gift/card_game_daily_gift_service.h"
#include "progression/daily_gift/daily_gift_components.h"

namespace zidu {
namespace {

constexpr int kLastDay = CardGameDailyStreak::kLongest;

}  // namespace

// The streak that a slot finds when it is made changes nothing on screen.
void CardGameDailyDayStreakView::OnCreate() {
    core().OnAny<CardGameDailyStreak>(
        *this, [this](const CardGameDailyStreak& now) { OnAnyCardGameDailyStreak(now.value); });
    core().OnAny<CardGameDailyGiftToday>(*this, [this](const CardGameDailyGiftToday& now) {
        OnAnyCardGameDailyGiftToday(now.value);
    });
}

void CardGameDailyDayStreakView::OnAnyCardGameDailyStreak(int value) {
    // The last slot follows the streak both ways and plays nothing. The others only gain their
    // check here; OnAnyCardGameDailyGiftToday is what takes it away.
    if (day() == kLastDay) {
        set_check(value >= kLastDay);
    } else if (day() == value) {
        set_check(true);
        dayFeel()->Play();
    }
}

void CardGameDailyDayStreakView::OnAnyCardGameDailyGiftToday(int value) {
    // Right after a pick the streak equals the day just taken, so that slot keeps its check
    // although it is not below today's.
    const bool takenToday = core().Get<CardGameDailyGiftClaimed>().value &&
                            day() == core().Get<CardGameDailyStreak>().value;
    set_today(day() == value);
    set_check(day() < value || takenToday);
    // On day 4 the slots 1 to 3 are checked, with 2 gaps between them. Day 7 fills all 6.
    slider()->setProperty("value", value == kLastDay ? kLastDay - 1 : value - 2);
}

void CardGameLevelView::OnCreate() {
    const auto show = [this](const CardGameDailyGiftLevel& level) {
        set_levelText(QString::number(level.value));
        set_bonus(CardGameDailyGiftService::instance().LevelBonus());
    };
    core().OnAny<CardGameDailyGiftLevel>(*this, show);
    // The level may have been set before this view was made, so it is shown once directly too.
    if (const auto* level = core().Find<CardGameDailyGiftLevel>()) {
        show(*level);
    }
}

void CardGameDailyGiftStatusView::OnCreate() {
    core().OnAny<ActiveCardGameDailyGift>(*this, [this] { set_active(true); });
    core().OnAny<CardGameDailyGiftClaimed>(
        *this, [this](const CardGameDailyGiftClaimed& now) { set_available(!now.value); });
    core().OnAny<CardGameDailyStreak>(
        *this, [this](const CardGameDailyStreak& now) { set_streak(now.value); });
}

}  // namespace zidu
