#include "backend/profiles/profile_backend_manager.h"

#include "backend/dovrek_nakama_service.h"
#include "shell/services/gf_service.h"

namespace zidu {

Task NakamaProfileService::SaveProfileAsync(DovrekProfileData profile, bool& saved) {
    co_await DovrekNakamaService::instance().UpdateAccountAsync(
        profile.UserName.value_or(""), profile.DisplayName.value_or(""), profile.ToString());
    saved = true;
}

Task LocalProfileService::SaveProfileAsync(DovrekProfileData profile, bool& saved) {
    GFService::PlayerPrefs().SetString(kDovrekProfile, profile.ToString());
    saved = true;
    co_return;
}

Task ProfileBackendManager::SaveProfileAsync(DovrekProfileData profile, bool& saved) {
    try {
        bool onServer = false;
        co_await server_.SaveProfileAsync(profile, onServer);
    } catch (const std::exception& error) {
        Log::Warning("Nakama Save Failed: {}", error.what());
    }
    saved = false;
    try {
        co_await local_.SaveProfileAsync(std::move(profile), saved);
    } catch (const std::exception& error) {
        Log::Error("Local Save Failed: {}", error.what());
        saved = false;
    }
}

}  // namespace zidu
