/*
 * Feeds the shop's QML views from the entity world. On creation each view subscribes with itself
 * as owner, and those that show state also read what is already there, so it does not matter
 * whether the view or the data comes first. The two currency-shortage views hold no state and only
 * turn events into signals.
 */
#include "economy/shop/shop_views.h"

#include "economy/foundation/zidu_economy_init.h"
#include "shell/components/catalog.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/ui_signals.h"

namespace zidu {

void ShopTabView::OnCreate() {
    core().OnAny<InstantiateShopItems>(*this, [this] { Fill(); });
    Fill();
}

void ShopTabView::Fill() {
    QStringList keys;
    if (const CoreEntity tab = core().EntityWith<&ShopTab::store>(store().toStdString())) {
        for (const std::string& key : tab.Get<ShopTab>().itemKeys) {
            keys.append(QString::fromStdString(key));
        }
    }
    set_items(keys);
    if (!keys.isEmpty()) {
        Run(SpreadPictures());
    }
}

// Raises the count by one a frame. From 0 with 30 items it takes twelve frames to reach 12, then
// jumps to 30 in that same frame. A refill that starts at 12 or more skips the wait.
Task ShopTabView::SpreadPictures() {
    constexpr int kScreenful = 12;
    while (pictured() < kScreenful) {
        co_await NextFrame();
        set_pictured(pictured() + 1);
    }
    set_pictured(static_cast<int>(items().size()));
}

void ShopCurrencyView::OnCreate() {
    set_storeAvailable(EconomyLibrary().transactions.StoreAvailable());

    const auto show = [this](const Country& country) { set_inIran(country.value == "Iran"); };
    core().OnAny<Country>(*this, show);
    // A country that was set before this subscription would otherwise go unnoticed.
    if (const auto* country = core().Find<Country>()) {
        show(*country);
    }
}

void NotEnoughCurrencyView::OnCreate() {
    core().OnAny<ShowNotEnoughCurrency>(*this,
                                        [] { SendSignal(Signals::ShowNotEnoughCurrencyView); });
}

void GoToShopAfterNotEnoughCurrencyView::OnCreate() {
    // The shop may be made by the very showing that asks for its currency tab.
    core().Follow<GoToShopAfterNotEnoughCurrency>(*this, [this] { Q_EMIT currencyTabRequested(); });
}

}  // namespace zidu
