#include <QSysInfo>

#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/legacy/playfab_service.h"
#include "backend/playfab_extension.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

struct RequestPlayfabDeviceAuthenticateOnInitialSystem : System {
    void Initialize() {
        game.Create()
            .Raise<RequestPlayfabDeviceAuthenticate>()
            .Raise<GetPlayerProfile>()
            .Raise<GetPlayerStatistics>()
            .Raise<GetTitleData>()
            .Raise<GetUserData>()
            .Raise<GetUserInventory>()
            .Raise<GetUserVirtualCurrency>();
    }
};

// Once a run: a failed sign-in leaves the adapter signed out, and one after it is left alone.
struct DeviceAuthenticatePlayfabSystem : ReactiveSystem<Added<RequestPlayfabDeviceAuthenticate>> {
    bool Filter(GameEntity entity) { return entity.Has<RequestPlayfabDeviceAuthenticate>(); }
    void Execute(Batch requests) {
        if (IsSignedIn(core)) {
            return;
        }
        for (const GameEntity request : requests) {
            const std::string deviceId = PlayfabExtension::GetDeviceIdentifier();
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
                    game->Create<PlayfabLoginResult>(result);
                },
                {});
            request.Raise<GamePlayfabDestroyed>();
        }
    }
};

struct OnAuthenticatePlayfabSystem : ReactiveSystem<Added<PlayfabLoginResult>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabLoginResult>(); }
    void Execute(GameEntity answer) {
        const LoginResult& result = answer.Get<PlayfabLoginResult>().value;
        const CoreEntity account = Account(core);
        account.Raise<PlayfabAuthenticate>()
            .Replace<PlayfabNewPlayer>(result.NewlyCreated)
            .Replace<PlayfabId>(result.PlayFabId)
            .Replace<PlayfabEntityToken>(result.EntityToken);
        if (const auto& payload = result.InfoResultPayload) {
            if (payload->TitleData) {
                account.Replace<PlayfabTitleData>(*payload->TitleData);
                answer.Raise<GamePlayfabDestroyed>();
            }
            if (payload->UserData) {
                game.Create<PlayfabUserDataComponentResult>(*payload->UserData);
            }
            if (payload->UserInventory) {
                account.Replace<PlayfabUserInventory>(*payload->UserInventory);
            }
            if (payload->AccountInfo) {
                account.Replace<PlayfabUserAccountInfo>(*payload->AccountInfo);
                account.Replace<PlayfabUserDisplayName>(
                    payload->AccountInfo->TitleInfo ? payload->AccountInfo->TitleInfo->DisplayName
                                                    : std::string());
            }
            if (payload->PlayerStatistics) {
                account.Replace<PlayerStatistics>(*payload->PlayerStatistics);
            }
        }
        game.Create<PlayfabGetStoreItemsRequest>(GetStoreItemsRequest{.StoreId = "store"});
    }
};

// Without it the player's data would never reach the account and its answers would stay.
struct CreateUserDataSystem : ReactiveSystem<Added<PlayfabUserDataComponentResult>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabUserDataComponentResult>(); }
    void Execute(GameEntity answer) {
        Account(core).Replace<PlayfabUserData>(answer.Get<PlayfabUserDataComponentResult>().value);
        answer.Raise<GamePlayfabDestroyed>();
    }
};

// Whichever comes later, the sign-in or the token, registers it.
struct RegisterPushNotifTokenSystem
    : ReactiveSystem<Added<PushNotificationToken>, Added<PlayfabAuthenticate>> {
    void Execute(Batch) {
        const PlayfabService* service = PlayfabService::TryInstance();
        if (!IsSignedIn(core) || service == nullptr || !service->PushNotificationToken ||
            service->PushNotificationToken->empty()) {
            return;
        }
        Client().AndroidDevicePushNotificationRegistration(
            {.DeviceToken = *service->PushNotificationToken,
             .ConfirmationMessage = "Push notifications registered successfully",
             .SendPushNotificationConfirmation = true},
            [](bool) { Log::Info("The earlier backend took the push token"); },
            [](const PlayfabError& error) {
                Log::Warning("Api error: the push token was refused: {}", error.message);
            });
    }
};

}  // namespace

Feature PlayfabAuthenticateFeature() {
    return Feature::Of<RequestPlayfabDeviceAuthenticateOnInitialSystem,
                       DeviceAuthenticatePlayfabSystem, OnAuthenticatePlayfabSystem,
                       CreateUserDataSystem, RegisterPushNotifTokenSystem>();
}

}  // namespace zidu::legacy
