/*
 * Connects the update decision to the popup on screen. The service hears of each UpdateType, drops
 * repeats and starts a delayed coroutine that sends the show or hide signal. The popup registers
 * itself as `holder` when it is created, which lets the coroutine go on and choose the panel.
 * `type` is shared between them, so the popup can pick its panel on creation as well.
 */
#include "backend/update/force_optional_update_views.h"

#include "platform/ui/localization.h"
#include "services/market/market_intent.h"
#include "shell/services/tooltip_service.h"
#include "shell/ui_signals.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

constexpr Seconds kPopupDelay = 1s;

// Two quick changes both run to their end, the later one last.
Task ShowAfterDelay(UpdateTypeEnum type) {
    co_await Delay(kPopupDelay);
    ForceOptionalUpdateService& service = ForceOptionalUpdateService::instance();
    if (type == UpdateTypeEnum::None) {
        service.HideSignal();
        co_return;
    }
    service.ShowSignal();
    // The signal only asks for the popup, which may not exist yet. A QPointer turns null when its
    // object is destroyed, so this waits for a live one.
    co_await Until([] { return !ForceOptionalUpdateService::instance().holder.isNull(); });
    ForceOptionalUpdateService::instance().holder->Activate(type);
}

}  // namespace

ForceOptionalUpdateService::ForceOptionalUpdateService() {
    worlds_.core.OnAny<UpdateType>(
        *this, [this](const UpdateType& update) { OnAnyUpdateType(update.value); });
    // A decision made before this service existed raised no event for it, so the present value is
    // read once by hand.
    if (const CoreEntity build = worlds_.core.Holder<CurrentGameVersion>()) {
        if (const UpdateType* update = build.Find<UpdateType>()) {
            OnAnyUpdateType(update->value);
        }
    }
}

void ForceOptionalUpdateService::OnAnyUpdateType(UpdateTypeEnum value) {
    // `type` starts as None, so a first None sends no hide signal.
    if (value == type) {
        return;
    }
    // Recorded before the delay, so the same value coming again within it starts no second
    // coroutine.
    type = value;
    Run(ShowAfterDelay(value));
}

void ForceOptionalUpdateService::ShowSignal() { SendSignal(showSignal); }

void ForceOptionalUpdateService::HideSignal() { SendSignal(hideSignal); }

void ForceOptionalUpdateHolderReference::OnCreate() {
    ForceOptionalUpdateService& service = ForceOptionalUpdateService::instance(engine());
    service.holder = this;
    // Made after the popup was asked for, it shows the panel of the update due then.
    Activate(service.type);
}

void ForceOptionalUpdateHolderReference::Activate(UpdateTypeEnum type) {
    // Both flags are set each time, so at most one panel is active, and None turns both off.
    set_optionalUpdate(type == UpdateTypeEnum::OptionalUpdate);
    set_forceUpdate(type == UpdateTypeEnum::ForceUpdate);
}

void ForceOptionalUpdateHolderReference::UpdateButton() {
    Guard([] {
        if (!MarketIntentFactory::GetMarketIntent().ViewAppPage()) {
            Service<ITooltipService>().ShowTextTooltip(
                Localization::instance().Text("update.linkFailed"), TooltipType::TextWarningSimple);
        }
    });
}

void ForceOptionalUpdateHolderReference::LaterButton() {
    // The service's `type` stays as it was, so the same decision coming again does not reopen the
    // popup.
    Guard([] { ForceOptionalUpdateService::instance().HideSignal(); });
}

}  // namespace zidu
