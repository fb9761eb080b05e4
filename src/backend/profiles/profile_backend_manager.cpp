#include "backend/profiles/profile_backend_manager.h"

#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"

namespace zidu {

Task LocalProfileService::SaveProfileAsync(ZiduProfileData profile, bool& saved) {
    EconomyServices::Saves().SetString(kZiduProfile, profile.ToString());
    saved = true;
    co_return;
}

Task ProfileBackendManager::SaveProfileAsync(ZiduProfileData profile, bool& saved) {
    BackendOutcome<Done> onServer;
    co_await Service<IAccounts>().SaveProfile(profile, onServer);
    if (onServer.error) {
        Log::Warning("Backend save failed: {}", onServer.error->message);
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
