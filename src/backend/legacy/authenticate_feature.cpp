/*
 * Signs in to the earlier backend by device id and spreads the answer over the account. One entity
 * made at the start carries the request and the flags for what the login should bring along. The
 * client's answer returns as a LegacyLoginResult entity, from which the account is filled and
 * marked as signed in. That mark is what IsSignedIn tests and what wakes the push token
 * registration; user data takes one more step through an entity of its own.
 */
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

// The flags must sit on the same entity as the request, because the sign-in system asks that
// entity for each of them. A flag left out here means that part is not asked for at login.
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
        // The answer comes later, on the frame loop, so the signed-in check above cannot change
        // while this loop runs.
        for (const GameEntity request : requests) {
            const std::string deviceId = DeviceIdentifier();
            if (deviceId.empty()) {
                // An empty id would be one account for every device without one.
                Log::Warning("The earlier backend is not signed in to: this device has no id yet");
                return;
            }
            // With createAccount set, an id the backend does not know gets an account, and
            // newlyCreated in the answer tells so. The account info is asked for without a flag,
            // since the display name is read from it.
            Client().LoginWithAndroidDeviceID(
                {.androidDeviceId = deviceId,
                 .androidDevice = QSysInfo::prettyProductName().toStdString(),
                 .createAccount = true,
                 .titleId = Client().TitleId(),
                 .infoRequestParameters = {.getPlayerProfile = request.Has<GetPlayerProfile>(),
                                           .getPlayerStatistics =
                                               request.Has<GetPlayerStatistics>(),
                                           .getTitleData = request.Has<GetTitleData>(),
                                           .getUserData = request.Has<GetUserData>(),
                                           .getUserInventory = request.Has<GetUserInventory>(),
                                           .getUserVirtualCurrency =
                                               request.Has<GetUserVirtualCurrency>(),
                                           .getUserAccountInfo = true}},
                [game = &game](const LoginResult& result) {
                    // Runs after Execute has returned, when the request entity may be gone, so the
                    // handler holds only the game context. Creating an entity is what hands the
                    // answer over to the reactive systems.
                    game->Create<LegacyLoginResult>(result);
                },
                {});
            // Can be retired before the answer arrives: its flags were already copied into the
            // login request.
            request.Raise<GameLegacyDestroyed>();
        }
    }
};

struct OnAuthenticateLegacySystem : ReactiveSystem<Added<LegacyLoginResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyLoginResult>(); }
    void Execute(GameEntity answer) {
        const LoginResult& result = answer.Get<LegacyLoginResult>().value;
        const CoreEntity account = Account(core);
        // From here on IsSignedIn is true, and RegisterPushNotifTokenSystem is woken by the added
        // component.
        account.Raise<LegacyAuthenticate>()
            .Replace<LegacyNewPlayer>(result.newlyCreated)
            .Replace<LegacyId>(result.legacyAccountId)
            .Replace<LegacyEntityToken>(result.entityToken);
        // Both the payload and each part in it may be missing. A part that was not sent leaves
        // what the account already holds, while one sent empty overwrites it.
        if (const auto& payload = result.infoResultPayload) {
            if (payload->titleData) {
                account.Replace<LegacyTitleData>(*payload->titleData);
                answer.Raise<GameLegacyDestroyed>();
            }
            if (payload->userData) {
                // Not written to the account here: CreateUserDataSystem picks this entity up,
                // copies the data and retires it.
                game.Create<LegacyUserDataComponentResult>(*payload->userData);
            }
            if (payload->userInventory) {
                account.Replace<LegacyUserInventory>(*payload->userInventory);
            }
            if (payload->accountInfo) {
                account.Replace<LegacyUserAccountInfo>(*payload->accountInfo);
                // Account info without title info still writes a name, an empty one, so a name
                // from an earlier answer does not linger.
                account.Replace<LegacyUserDisplayName>(
                    payload->accountInfo->titleInfo ? payload->accountInfo->titleInfo->displayName
                                                    : std::string());
            }
            if (payload->playerStatistics) {
                account.Replace<PlayerStatistics>(*payload->playerStatistics);
            }
        }
        // Stands outside the payload check, so the store is asked for after a login that brought
        // no payload too. RequestStoreItemSystem turns this entity into the call.
        game.Create<LegacyGetStoreItemsRequest>(GetStoreItemsRequest{.storeId = "store"});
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
    // The batch is ignored because the triggers only wake the system; what counts is read from the
    // account and the service. If the token comes first, this run returns at the sign-in check,
    // and the later LegacyAuthenticate wakes it again with the token in place. If the sign-in
    // comes first, the token's arrival does the same.
    void Execute(Batch) {
        const LegacyService* service = LegacyService::TryInstance();
        if (!IsSignedIn(core) || service == nullptr || !service->pushNotificationToken ||
            service->pushNotificationToken->empty()) {
            return;
        }
        Client().AndroidDevicePushNotificationRegistration(
            {.deviceToken = *service->pushNotificationToken,
             .confirmationMessage = "Push notifications registered successfully",
             .sendPushNotificationConfirmation = true},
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
