/*
 * On creation, sets the core's language to "en" for the locale "en" and to "fa" for any other.
 */
#include "services/settings/flags_view.h"

#include "platform/ui/localization.h"
#include "shell/components/settings.h"

namespace zidu {

void FlagsView::OnCreate() {
    core().Replace<CoreLanguage>(Localization::instance().SelectedLocale() == "en" ? "en" : "fa");
}

}  // namespace zidu
