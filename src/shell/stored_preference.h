#pragma once

#include "platform/engine/engine.h"
#include "shell/stored_text.h"

namespace zidu {

inline void WarnOfUnreadableSetting(std::string_view key) {
    Log::Warning("The local setting \"{}\" cannot be read", key);
}

// `fallback` stands in for a text that is absent, or broken, which is logged.
template <class T>
T ReadPreference(PreferenceKey key, T fallback) {
    const Preferences& preferences = Engine::Current().preferences;
    const std::optional<T> value = FromStoredText<T>(preferences.GetString(key));
    if (!value && preferences.HasKey(key)) {
        WarnOfUnreadableSetting(key.text());
    }
    return value.value_or(fallback);
}

}  // namespace zidu
