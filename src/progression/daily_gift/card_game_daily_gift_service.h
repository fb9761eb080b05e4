#pragma once

#include <QPointer>

#include "shell/contexts.h"

namespace zidu {

class CardGameDailyGiftInnerService;

struct CardGameDailyGiftConfig {
    // The view whose showing opens the popup; with none, only the menu's button does.
    std::string mainView;
    // When a gift day begins, in local time.
    int resetHours = 0;
    int resetMinute = 0;
};

class CardGameDailyGiftService : public Singleton<CardGameDailyGiftService>, private WorldAccess {
public:
    static constexpr std::chrono::seconds kDay = 24h;

    CardGameDailyGiftService();

    void SetLevel(int level);
    void RequestToActiveCardGameDailyGift();
    // The coins that come on top of the picked card's.
    int LevelBonus() const;

    // The reset on today's local date, which lies less than a day before or after now.
    UtcTime GetUtilityResetTime() const;
    // In whole seconds; negative once it has passed.
    std::chrono::seconds UntilTodaysReset() const;
    // Always positive.
    std::chrono::seconds UntilNextReset() const;

    // In place of the reminder it set before, if that is still pending: a gift has one.
    void SetNotification(std::chrono::seconds time);

    const CardGameDailyGiftConfig config;
    // None while the popup is closed.
    QPointer<CardGameDailyGiftInnerService> popup;

private:
    std::string reminder_;
};

}  // namespace zidu
