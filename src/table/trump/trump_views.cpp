#include "table/trump/trump_views.h"

#include "rooms/seats/seating.h"
#include "shell/components/deal.h"
#include "shell/components/players.h"
#include "shell/components/seats.h"
#include "shell/nickname.h"
#include "shell/ui_signals.h"

namespace zidu {

// A hand resumed may have its trump before the table's page is built.
void ZiduView::CreateAnyView() {
    const auto* chosen = game().Find<Zidu>();
    set_trump(chosen != nullptr ? static_cast<int>(chosen->value) : -1);
    game().OnAny<Zidu>(*this, [this](const Zidu& zidu) {
        set_trump(static_cast<int>(zidu.value));
        Q_EMIT named();
    });
    game().OnAnyRemoved<MustSetZidu>(*this, [this] {
        if (game().Has<Zidu>()) {
            Q_EMIT announced();
        }
    });
}

// A reset ends the choice without an event, so this view and the next close at each one.
void SelectZiduView::CreateAnyView() {
    const auto hide = [] { SendSignal(Signals::HideSelectZiduView); };
    hide();
    game().OnAny<MustSetZidu>(*this, [this] {
        set_interactable(true);
        if (game().Holder<Self>().Has<Hakem>() && !game().Has<Zidu>()) {
            SendSignal(Signals::ShowSelectZiduView);
        }
    });
    game().OnAny<RequestedZidu>(*this, [this] { set_interactable(false); });
    // A choice that the room was not ready for is dropped.
    game().OnAnyRemoved<RequestedZidu>(*this, [this] { set_interactable(true); });
    game().OnAnyRemoved<MustSetZidu>(*this, hide);
}

void WaitForSelectZiduView::CreateAnyView() {
    const auto hide = [] { SendSignal(Signals::HideWaitForSelectZiduView); };
    hide();
    game().OnAny<MustSetZidu>(*this, [this] {
        if (!game().Holder<Self>().Has<Hakem>()) {
            const auto* seat = game().Holder<Hakem>().Find<Spot>();
            set_hakem(seat != nullptr ? ShownName(seat->value->Name, IsBotId(seat->value->userId))
                                      : QString());
            SendSignal(Signals::ShowWaitForSelectZiduView);
        }
    });
    game().OnAnyRemoved<MustSetZidu>(*this, hide);
}

void ShowZiduView::CreateAnyView() {
    game().OnAnyRemoved<MustSetZidu>(*this, [this] {
        if (const auto* zidu = game().Find<Zidu>()) {
            SendSignal(Signals::ShowZiduView);
            set_trump(static_cast<int>(zidu->value));
            Q_EMIT announced();
        }
    });
}

}  // namespace zidu
