/*
 * Keeps a currency's short balance text in step with the foundation world. The first text comes
 * from the currency service once the economy is ready; later ones come from change events, or for
 * a progressive view also from the steps and the finish that a flight posts in the ui world.
 */
#include "economy/currencies/currency_view.h"

#include "shell/components/foundation.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"

namespace zidu {

void CurrencyView::OnCreate() {
    foundation().OnAny<EconomyCurrencyBalanceChanged>(
        *this, [this](const EconomyCurrencyBalanceChanged& change) {
            if (Follows(change.currency->key)) {
                OnCurrencyBalanceChanged(change);
            }
        });
    // Both the subscription and the test below are needed: the view may be created before the
    // economy is ready or after it, and the service throws if asked too early.
    foundation().OnAny<EconomyInitialized>(*this, [this] { OnCurrencyInit(); });
    if (foundation().Has<EconomyInitialized>()) {
        OnCurrencyInit();
    }
}

void CurrencyView::OnCurrencyInit() {
    ShowBalance(
        EconomyServices::CurrencyService().GetCurrencyBalance(currencyName().toStdString()));
}

void CurrencyView::ShowBalance(double balance) {
    set_text(QString::fromStdString(NumberFormatter::FormatNumber(balance)));
}

void SimpleCurrencyView::OnCurrencyBalanceChanged(const EconomyCurrencyBalanceChanged& change) {
    ShowBalance(change.currentBalance);
}

void ProgressiveCurrencyView::OnCreate() {
    CurrencyView::OnCreate();
    const auto show = [this](const std::string& key, double balance) {
        if (Follows(key)) {
            ShowBalance(balance);
        }
    };
    ui().OnAny<EconomyCurrencyChangeStep>(*this, [show](const EconomyCurrencyChangeStep& step) {
        show(step.currencyKey, step.value);
    });
    ui().OnAny<EconomyCurrencyChangedFinished>(
        *this,
        [show](const EconomyCurrencyChangedFinished& end) { show(end.currencyKey, end.value); });
}

void ProgressiveCurrencyView::OnCurrencyBalanceChanged(
    const EconomyCurrencyBalanceChanged& change) {
    // A gain from 100 to 150 leaves the text at 100 until a step or a finish arrives; a fall to 80
    // shows at once.
    if (change.currentBalance <= change.prevBalance) {
        ShowBalance(change.currentBalance);
    }
}

}  // namespace zidu
