/*
 * Drives the buy popup from the purchase components in core. A new ItemDetailForBuy resets the
 * view to Offered, and the outcome events then move it to Bought or Refused. A success also starts
 * a two-step pulse, whose animations belong to celebration_ so that a new offer can cancel them.
 */
#include "economy/shop/buy_item_view.h"

#include "economy/catalog/catalog_items.h"
#include "shell/catalog_keys.h"
#include "shell/components/shop.h"
#include "shell/services/audio.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

constexpr double kPulseScale = 1.2;
constexpr Seconds kSwell = 1s;
constexpr Seconds kSettle = 0.7s;

}  // namespace

void BuyItemOpener::OnCreate() {
    core().OnAny<ItemDetailForBuy>(*this, [this] {
        if (active()) {
            SendSignal(Signals::ShowBuyItemView);
        }
    });
}

void BuyItemView::OnCreate() {
    core().OnAny<ItemDetailForBuy>(*this, [this](const ItemDetailForBuy& item) {
        Offer(item.value);
        SendSignal(Signals::ShowBuyItemView);
    });
    // Built as the offer opens it.
    if (const auto* item = core().Find<ItemDetailForBuy>()) {
        // No signal is sent here, because the popup is already being opened.
        Offer(item->value);
    }
    core().OnAny<BuyItemIsSuccessFully>(*this, [this] { Celebrate(); });
    core().OnAny<BuyItemIsRefused>(*this, [this] { set_progress(Refused); });
}

void BuyItemView::Offer(const std::string& key) {
    // Must come before the resets: a running animation would go on changing the pulse, and its
    // completion could alter the progress of the new item.
    celebration_.CancelAll();
    set_pulse(1);
    set_celebrating(false);
    set_progress(Offered);
    set_itemKey(QString::fromStdString(key));
}

void BuyItemView::Celebrate() {
    Audio().Play(AudioService::Buy);
    Audio().Play(AudioService::BigReward);
    set_progress(Bought);
    set_celebrating(true);
    celebration_.CancelAll();
    // The pulse grows from 1 to 1.2 in 1 s and Settle brings it back in 0.7 s, so celebrating
    // stays true for about 1.7 s.
    celebration_.Animate(1.0, kPulseScale, kSwell, [this](double scale) { set_pulse(scale); })
        .OnComplete([this] { Settle(); });
}

void BuyItemView::Settle() {
    celebration_.Animate(kPulseScale, 1.0, kSettle, [this](double scale) { set_pulse(scale); })
        .OnComplete([this] {
            set_celebrating(false);
            // The key is still that of the bought item, since Offer cancels this callback before
            // it sets another one.
            const CoreEntity item = CatalogEntity(itemKey().toStdString());
            // Anything but a booster stays at Bought until the next offer.
            if (item.Get<ShopItem>().HasTag(CatalogKeys::Tag::Booster)) {
                set_progress(Offered);
            }
        });
}

}  // namespace zidu
