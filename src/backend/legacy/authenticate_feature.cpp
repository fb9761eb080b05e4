#include <QSysInfo>

#include "backend/backend_credentials.h"
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/legacy/legacy_service.h"
#include "platform/engine/engine.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

// The random id of this player's folder that the current backend signs in with, never the
// machine's; empty before that one exists.
std::string DeviceIdentifier() {
    return BackendCredentials(Engine::Current().dataFolder)
        .GetString(BackendCredentials::kDeviceId);
}

struct RequestLegacyDeviceAuthenticateOnInitialSystem : System {
    void Initialize() {
        game.Create()
            .Raise<RequestLegacyDeviceAuthenticate>()
            .Raise<GetPlayerProfile>()
            .Raise<GetPlayerStatistics>()
            .Raise<GetTitleData>()
            .Raise<GetUserData>()
            .Raise<GetUserInventory>()
            .Raise<GetUserVirtualCurrency>();
    }
};

// Once a run: a failed sign-in leaves the adapter signed out, and one after it is left alone.
struct DeviceAuthenticateLegacySystem : ReactiveSystem<Added<RequestLegacyDeviceAuthenticate>> {
    bool Filter(GameEntity entity) { return entity.Has<RequestLegacyDeviceAuthenticate>(); }
    void Execute(Batch requests) {
        if (IsSignedIn(core)) {
            return;
        }
        for (const GameEntity request : requests) {
            const std::string deviceId = DeviceIdentifier();
            if (deviceId.empty()) {
                // An empty id would be one account for every device without one.
                Log::Warning("The earlier backend is not signed in to: this device has no id yet");
                return;
            }
            Client().LoginWithAndroidDeviceID(
                {.AndroidDeviceId = deviceId,
                 .AndroidDevice = QSysInfo::prettyProductName().toStdString(),
                 .CreateAccount = true,
                 .TitleId = Client().TitleId(),
                 .InfoRequestParameters = {.GetPlayerProfile = request.Has<GetPlayerProfile>(),
                                           .GetPlayerStatistics =
                                               request.Has<GetPlayerStatistics>(),
                                           .GetTitleData = request.Has<GetTitleData>(),
                                           .GetUserData = request.Has<GetUserData>(),
                                           .GetUserInventory = request.Has<GetUserInventory>(),
                                           .GetUserVirtualCurrency =
                                               request.Has<GetUserVirtualCurrency>(),
                                           .GetUserAccountInfo = true}},
                [game = &game](const LoginResult& result) {
                    game->Create<LegacyLoginResult>(result);
                },
                {});
            request.Raise<GameLegacyDestroyed>();
        }
    }
};

struct OnAuthenticateLegacySystem : ReactiveSystem<Added<LegacyLoginResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyLoginResult>(); }
    void Execute(GameEntity answer) {
        const LoginResult& result = answer.Get<LegacyLoginResult>().value;
        const CoreEntity account = Account(core);
        account.Raise<LegacyAuthenticate>()
            .Replace<LegacyNewPlayer>(result.NewlyCreated)
            .Replace<LegacyId>(result.LegacyAccountId)
            .Replace<LegacyEntityToken>(result.EntityToken);
        if (const auto& payload = result.InfoResultPayload) {
            if (payload->TitleData) {
                account.Replace<LegacyTitleData>(*payload->TitleData);
                answer.Raise<GameLegacyDestroyed>();
            }
            if (payload->UserData) {
                game.Create<LegacyUserDataComponentResult>(*payload->UserData);
            }
            if (payload->UserInventory) {
                account.Replace<LegacyUserInventory>(*payload->UserInventory);
            }
            if (payload->AccountInfo) {
                account.Replace<LegacyUserAccountInfo>(*payload->AccountInfo);
                account.Replace<LegacyUserDisplayName>(
                    payload->AccountInfo->TitleInfo ? payload->AccountInfo->TitleInfo->DisplayName
                                                    : std::string());
            }
            if (payload->PlayerStatistics) {
                account.Replace<PlayerStatistics>(*payload->PlayerStatistics);
            }
        }
        game.Create<LegacyGetStoreItemsRequest>(GetStoreItemsRequest{.StoreId = "store"});
    }
};

// Without it the player's data would never reach the account and its answers would stay.
struct CreateUserDataSystem : ReactiveSystem<Added<LegacyUserDataComponentResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyUserDataComponentResult>(); }
    void Execute(GameEntity answer) {
        Account(core).Replace<LegacyUserData>(answer.Get<LegacyUserDataComponentResult>().value);
        answer.Raise<GameLegacyDestroyed>();
    }
};

// Whichever comes later, the sign-in or the token, registers it.
struct RegisterPushNotifTokenSystem
    : ReactiveSystem<Added<PushNotificationToken>, Added<LegacyAuthenticate>> {
    void Execute(Batch) {
        const LegacyService* service = LegacyService::TryInstance();
        if (!IsSignedIn(core) || service == nullptr || !service->PushNotificationToken ||
            service->PushNotificationToken->empty()) {
            return;
        }
        Client().AndroidDevicePushNotificationRegistration(
            {.DeviceToken = *service->PushNotificationToken,
             .ConfirmationMessage = "Push notifications registered successfully",
             .SendPushNotificationConfirmation = true},
            [](bool) { Log::Info("The earlier backend took the push token"); },
            [](const LegacyError& error) {
                Log::Warning("Api error: the push token was refused: {}", error.message);
            });
    }
};

}  // namespace

Feature LegacyAuthenticateFeature() {
    return Feature::Of<RequestLegacyDeviceAuthenticateOnInitialSystem,
                       DeviceAuthenticateLegacySystem, OnAuthenticateLegacySystem,
                       CreateUserDataSystem, RegisterPushNotifTokenSystem>();
}

}  // namespace zidu::legacy
