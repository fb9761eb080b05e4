/*
 * Sells the two kinds of booster through one shared view. Each concrete view follows its own
 * kind's offers on creation, which fills the properties and the two offer pointers. The buttons
 * then act on those pointers, and both ways of paying end in Buy.
 */
#include "match/boosters/before_game_views.h"

#include <QPointer>

#include "match/boosters/boosters.h"
#include "platform/ui/navigation.h"
#include "shell/services/ad_controller.h"
#include "shell/services/audio.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// Only the first payout counts: an amount of 3 gives "X3". An offer without payouts makes at()
// throw.
QString AmountOf(const economy::VirtualTransaction& offer) {
    return "X" + QString::number(offer.payout.at(0).amount);
}

}  // namespace

void BeforeGameView::LookForAd() {
    Guard([this] {
        auto* ads = ZiduApp::Services().Get<IAdController>();
        set_adReady(adOffer_ != nullptr && ads != nullptr && ads->IsRewardedChainReady());
    });
}

void BeforeGameView::ClickOnAd() {
    // adReady is only a snapshot, so it is taken again before it decides. When true, it also
    // implies that adOffer_ is set.
    LookForAd();
    Guard([this] {
        if (!adReady()) {
            return;
        }
        // The view may be gone by the time the ad chain ends, hence the QPointer. The callback has
        // its own Guard because the outer one may have returned by then.
        Service<IAdController>().ShowRewardedChain([view = QPointer(this)] {
            if (view) {
                view->Guard([&] { view->Buy(*view->adOffer_); });
            }
        });
    });
}

void BeforeGameView::onClickBuy() {
    Guard([this] {
        if (paidOffer_ == nullptr) {
            return;
        }
        if (EconomyServices::TransactionService().IsVirtualTransactionCostAvailable(*paidOffer_)) {
            Buy(*paidOffer_);
        } else {
            SendSignal(Signals::ShowNotEnoughCurrencyView);
        }
    });
}

void BeforeGameView::Back() {
    Guard([] { Navigation::instance().Send(kBack); });
}

void BeforeGameView::Buy(const economy::VirtualTransaction& offer) {
    // The sounds and the step back follow at once; they do not wait for a result.
    EconomyServices::TransactionService().PurchaseTransaction(offer);
    Audio().Play(AudioService::Buy);
    Audio().Play(AudioService::BigReward);
    Back();
}

template <class Kind>
void BeforeGameView::Follow() {
    core().Follow<typename Kind::AdOffer>(*this, [this](const typename Kind::AdOffer& offer) {
        adOffer_ = offer.value;
        set_adItemValue(AmountOf(*adOffer_));
    });
    core().Follow<typename Kind::PaidOffer>(*this, [this](const typename Kind::PaidOffer& offer) {
        // The price shown is the first cost alone, both its amount and its icon.
        const economy::Exchange& price = offer.value->costs.at(0);
        paidOffer_ = offer.value;
        set_currencyItemValue(AmountOf(*paidOffer_));
        set_currencyValue(QString::number(price.amount));
        set_currencyIcon(QString::fromStdString(
            price.tradableDefinition->GetStaticProperty(CatalogKeys::StaticProperties::Image)
                .AsString()));
    });
}

void BeforeGameXpView::OnCreate() { Follow<XpBooster>(); }

void BeforeGameTrophyView::OnCreate() { Follow<TrophyBooster>(); }

}  // namespace zidu
