// A paid creation form becomes a clan on the server, and then the player's clan.

#include "protocol/backend/json.h"
#include "shell/components/clans.h"
#include "shell/components/transactions.h"
#include "shell/services/clans.h"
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
    // The costs are looked up in the catalog again, not taken from the purchase. A cost of 500 in
    // some currency puts 500 back on that balance.
    for (const economy::Exchange& cost : CreateClanCosts()) {
        // The cast gives null for a cost that is not a currency, and such a cost is passed over.
        if (const auto* currency =
                dynamic_cast<const economy::Currency*>(cost.tradableDefinition)) {
            EconomyServices::CurrencyService().IncreaseCurrencyBalance(*currency, cost.amount);
        }
    }
}

// Turns the payment's result into a request to the server, which CreateClanSystem picks up.
// OpenClan is a flag, so its presence is what gets carried over.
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

// Why a creation failed, as the player is told.
std::string Failure(const BackendError& error) {
    // A refusal adds the server's numbers, as in "Backend error: name in use (status 409, code
    // 6)"; other errors have only their message.
    return error.IsRefusal() ? fmt::format("Backend error: {} (status {}, code {})", error.message,
                                           error.status, error.code)
                             : fmt::format("Unexpected error creating group: {}", error.message);
}

// The clan is taken by value because the coroutine goes on after its caller has returned, and a
// reference to the caller's data would dangle after the wait. The world is only pointed to, so it
// must outlive the call.
Task Create(CoreContext* world, NewClan clan) {
    BackendOutcome<api::Group> made;
    co_await Service<IClans>().Create(std::move(clan), made);
    // The loading view and the flag are cleared before the outcome is looked at, so that a failure
    // also lets the player try again.
    HideClanLoading(*world);
    world->Clear<ClanCreationUnderWay>();
    if (made) {
        world->Create<RequestLoadMyClan>();
        Log::Info("Clan Created request load my clan now the result of creating clan is {}",
                  made.value.id);
        co_return;
    }
    Service<ITooltipService>().ShowTextTooltip(QString::fromStdString(Failure(*made.error)),
                                               TooltipType::TextWarningSimple);
    // The server may make the group and then fail on its metadata: the clan is there all the same.
    if (!made.value.id.empty()) {
        // Loading the clan and refunding exclude each other: an id means that the player has the
        // clan that was paid for, even though the warning was shown.
        world->Create<RequestLoadMyClan>();
    } else {
        Refund();
    }
}

struct CreateClanSystem : ReactiveSystem<Added<RequestCreateClan>> {
    void Execute(Entity request) {
        // The matching HideClanLoading is in Create, after the server's answer.
        ShowClanLoading(core);
        engine.detached.Run(Create(
            &core,
            {.name = request.Get<ClanName>().value,
             .description = request.Get<ClanDescription>().value,
             .open = request.Has<OpenClan>(),
             .badge = request.Get<ClanBadge>().value,
             .province = request.Get<Province>().value,
             .metadata = api::Encode(api::ClanMetadata{request.Get<ClanRequiredLevel>().value})}));
    }
};

// Tells the player about a clan purchase that failed. It only sends the signal; the purchase's own
// failure handler clears ClanCreationUnderWay.
struct SignalNotEnoughCurrencyForClanSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseFailure>> {
    bool Filter(Entity entity) {
        const auto* transaction = entity.Get<OnVirtualTransactionPurchaseFailure>().value;
        // Failures of other purchases arrive as the same component, so the catalog tag picks out
        // the clan ones, and a null transaction is ignored.
        return transaction != nullptr && transaction->HasTag(CatalogKeys::Tag::Clan);
    }
    // Nothing is read from the failures themselves, so one signal answers the whole batch.
    void Execute(Batch) { SendSignal(Signals::ShowNotEnoughCurrencyView); }
};

}  // namespace

// The two systems form a chain: the first creates the RequestCreateClan that the second reacts to,
// so a payment reaches the server only with both installed.
Feature ClanCreationFeature() {
    return Feature::Of<RequestCreateClanWithSuccessPaySystem, CreateClanSystem>();
}

Feature ZiduClanFeature() { return Feature::Of<SignalNotEnoughCurrencyForClanSystem>(); }

}  // namespace zidu
