/*
 * Shows the build's version by copying the text of each CurrentGameVersion it hears of into
 * `version`.
 */
#include "shell/current_game_version_view.h"

#include "shell/components/update_check.h"

namespace zidu {

void CurrentGameVersionView::OnCreate() {
    core().Follow<CurrentGameVersion>(*this, [this](const CurrentGameVersion& current) {
        set_version(QString::fromStdString(current.version));
    });
}

}  // namespace zidu
