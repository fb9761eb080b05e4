#include "backend/profiles/profile_backend_manager.h"

#include "backend/game_backend.h"
#include "shell/services/economy_services.h"

namespace zidu {

Task BackendProfileService::SaveProfileAsync(ZiduProfileData profile, bool& saved) {
    co_await GameBackend::instance().UpdateAccountAsync(
        profile.UserName.value_or(""), profile.DisplayName.value_or(""), profile.ToString());
    saved = true;
}

Task LocalProfileService::SaveProfileAsync(ZiduProfileData profile, bool& saved) {
    EconomyServices::Saves().SetString(kZiduProfile, profile.ToString());
    saved = true;
    co_return;
}

Task ProfileBackendManager::SaveProfileAsync(ZiduProfileData profile, bool& saved) {
    try {
        bool onServer = false;
        co_await server_.SaveProfileAsync(profile, onServer);
    } catch (const std::exception& error) {
        Log::Warning("Backend save failed: {}", error.what());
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
