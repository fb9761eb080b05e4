#include "progression/levels/level_views.h"

#include "progression/levels/level_up_service.h"
#include "shell/components/levels.h"

namespace zidu {

void LevelListener::OnCreate() {
    core().Follow<LUM_Level>(*this, [this](const LUM_Level& now) { set_level(now.Value + 1); });
    core().Follow<LUM_InLevelXp>(*this, [this](const LUM_InLevelXp& now) {
        const auto& steps = LevelUpService::instance().levelsMaxXp;
        set_currentMaxXp(steps.at(core().Get<LUM_Level>().Value).value);
        set_currentXp(now.Value);
    });
}

void LevelUpSliderView::OnCreate() {
    LevelListener::OnCreate();
    core().Follow<LUM_ReachToMaxXp>(*this, [this] { set_maxXp(true); });
    core().OnAnyRemoved<LUM_ReachToMaxXp>(*this, [this] { set_maxXp(false); });
}

void LevelUpTextsView::OnCreate() {
    LevelListener::OnCreate();
    core().Follow<LUM_InLevelXp>(
        *this, [this] { set_xpText(QString("%1/%2").arg(currentXp()).arg(currentMaxXp())); });
}

}  // namespace zidu
