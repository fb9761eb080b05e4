/*
 * Raises a waiting flag while a connection check runs and no match is under way. A new check
 * prompts a refresh only after half a second, so a quick answer can pass unseen; the end of a
 * check or a change of visible view refreshes at once.
 */
#include "match/flow/views/server_check_view.h"

#include "match/flow/match_state.h"
#include "shell/components/maps.h"
#include "shell/components/ui.h"

namespace zidu {

void ServerCheckView::OnCreate() {
    core().OnAny<CheckingInternet>(*this, [this](CoreEntity check) {
        After(0.5s, [this, check] {
            if (check) {
                Refresh();
            }
        });
    });
    core().OnAnyRemoved<CheckingInternet>(*this, [this] { Refresh(); });
    ui().OnAny<UiVisibleView>(*this, [this] { Refresh(); });
}

void ServerCheckView::Refresh() {
    set_waiting(core().Count<CheckingInternet>() > 0 && !IsMatchUnderWay());
}

}  // namespace zidu
