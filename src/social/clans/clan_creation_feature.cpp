// A paid creation form becomes a clan on the server, and then the player's clan.

#include "backend/game_backend.h"
#include "shell/components/clans.h"
#include "shell/components/transactions.h"
#include "shell/services/economy_services.h"
#include "shell/services/tooltip_service.h"
#include "shell/ui_signals.h"
#include "social/clans/clan_creation.h"
#include "social/clans/clan_features.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

using namespace clan;

// Gives back what a creation cost, when the server made no clan for it.
void Refund() {
    for (const economy::Exchange& cost : CreateClanCosts()) {
        if (const auto* currency =
                dynamic_cast<const economy::Currency*>(cost.tradableDefinition)) {
            EconomyServices::CurrencyService().IncreaseCurrencyBalance(*currency, cost.amount);
        }
    }
}

struct RequestCreateClanWithSuccessPaySystem : ReactiveSystem<Added<SuccessPayForCreateClan>> {
    void Execute(Entity paid) {
        core.Create<RequestCreateClan>()
            .Add<ClanName>(paid.Get<ClanName>().value)
            .Add<ClanDescription>(paid.Get<ClanDescription>().value)
            .SetFlag<OpenClan>(paid.Has<OpenClan>())
            .Add<ClanRequiredLevel>(paid.Get<ClanRequiredLevel>().value)
            .Add<ClanBadge>(paid.Get<ClanBadge>().value)
            .Add<Province>(paid.Get<Province>().value);
    }
};

struct CreateClanSystem : ReactiveSystem<Added<RequestCreateClan>> {
    void Execute(Entity request) {
        auto& backend = GameBackend::instance();
        const nlohmann::json metaData = {{"requiredLevel", request.Get<ClanRequiredLevel>().value}};
        // The server may make the group and then fail on its metadata: a new id tells.
        const std::string lastGroupId = backend.groupIdFromServer;
        CoreContext* world = &core;
        ShowClanLoading(core);
        engine.detached.Run(backend.CreateGroupAsync(
            request.Get<ClanName>().value, request.Get<ClanDescription>().value,
            request.Has<OpenClan>(), kClanCapacity, request.Get<Province>().value, metaData.dump(),
            request.Get<ClanBadge>().value,
            [world](const std::string& groupId) {
                HideClanLoading(*world);
                world->Clear<ClanCreationUnderWay>();
                world->Create<RequestLoadMyClan>();
                Log::Info("Clan Created request load my clan now the result of creating clan is {}",
                          groupId);
            },
            [world, lastGroupId](const std::string& error) {
                HideClanLoading(*world);
                world->Clear<ClanCreationUnderWay>();
                Service<ITooltipService>().ShowTextTooltip(QString::fromStdString(error),
                                                           TooltipType::TextWarningSimple);
                if (GameBackend::instance().groupIdFromServer != lastGroupId) {
                    world->Create<RequestLoadMyClan>();
                } else {
                    Refund();
                }
            }));
    }
};

struct SendsNotEnoughCurrencySignal_OnVirtualTransactionPurchaseFailed_System
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseFailure>> {
    bool Filter(Entity entity) {
        const auto* transaction = entity.Get<OnVirtualTransactionPurchaseFailure>().value;
        return transaction != nullptr && transaction->HasTag(CatalogKeys::Tag::Clan);
    }
    void Execute(Batch) { SendSignal(Signals::ShowNotEnoughCurrencyView); }
};

}  // namespace

Feature ClanCreationFeature() {
    return Feature::Of<RequestCreateClanWithSuccessPaySystem, CreateClanSystem>();
}

Feature ZiduClanFeature() {
    return Feature::Of<SendsNotEnoughCurrencySignal_OnVirtualTransactionPurchaseFailed_System>();
}

}  // namespace zidu
