/*
 * Holds the start-up tasks that pick the language and keep the loading scene up for a minimum
 * time. Each reports one step through IncreaseValue when done, which moves the loading bar.
 */
#include "app/loading/start_up_tasks.h"

#include "platform/ui/localization.h"
#include "shell/config/package_config.h"
#include "shell/local_settings.h"
#include "shell/stored_preference.h"

namespace zidu {

struct StartupLocale {
    std::string startupLocale;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(StartupLocale, startupLocale)
};

AsyncLoadLocalizationLang::AsyncLoadLocalizationLang()
    : startupLocale_(ConfigAssets::Load<StartupLocale>("StartupLocaleSO").startupLocale) {}

Task AsyncLoadLocalizationLang::LoadAction() {
    const std::string stored = Engine::Current().preferences.GetString(PrefsLangKey::langKey);
    // An empty string means that no choice was stored, which deserves no warning.
    if (!stored.empty() && !Localization::IsAvailable(stored)) {
        WarnOfUnreadableSetting(PrefsLangKey::langKey.text());
    }
    // The first available code wins: if the stored one is unavailable, the configured start-up
    // locale is tried, then the first of the built-in locales.
    for (const std::string_view code : {std::string_view(stored), std::string_view(startupLocale_),
                                        Localization::kLocales.front()}) {
        if (Localization::IsAvailable(code)) {
            Localization::instance().Select(code);
            break;
        }
    }
    IncreaseValue(1);
    co_return;
}

Task LoadingWait::LoadAction() {
    co_await Delay(time_);
    IncreaseValue(1);
}

}  // namespace zidu
