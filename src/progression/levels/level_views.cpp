/*
 * Feeds the player's level and experience to QML properties by following their components in the
 * core context.
 */
#include "progression/levels/level_views.h"

#include "progression/levels/level_up_service.h"
#include "shell/components/levels.h"

namespace zidu {

void LevelListener::OnCreate() {
    core().Follow<LumLevel>(*this, [this](const LumLevel& now) { set_level(now.value + 1); });
    core().Follow<LumInLevelXp>(*this, [this](const LumInLevelXp& now) {
        const auto& steps = LevelUpService::instance().levelsMaxXp;
        // The level indexes the table from 0, and at() throws if there is no such row.
        set_currentMaxXp(steps.at(core().Get<LumLevel>().value).value);
        set_currentXp(now.value);
    });
}

void LevelUpSliderView::OnCreate() {
    LevelListener::OnCreate();
    core().Follow<LumReachToMaxXp>(*this, [this] { set_maxXp(true); });
    core().OnAnyRemoved<LumReachToMaxXp>(*this, [this] { set_maxXp(false); });
}

void LevelUpTextsView::OnCreate() {
    LevelListener::OnCreate();
    // The text is built from two properties that the base's follower of the same component sets,
    // hence the base comes first.
    core().Follow<LumInLevelXp>(
        *this, [this] { set_xpText(QString("%1/%2").arg(currentXp()).arg(currentMaxXp())); });
}

}  // namespace zidu
