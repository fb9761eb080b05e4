#include "economy/currencies/currency_view.h"

#include "shell/components/foundation.h"
#include "shell/format/number_formatter.h"
#include "shell/services/gf_service.h"

namespace zidu {

void CurrencyView::OnCreate() {
    foundation().OnAny<GFCurrencyBalanceChanged>(*this,
                                                 [this](const GFCurrencyBalanceChanged& change) {
                                                     if (Follows(change.currency->key)) {
                                                         OnCurrencyBalanceChanged(change);
                                                     }
                                                 });
    foundation().OnAny<GameFoundationInitialized>(*this, [this] { OnCurrencyInit(); });
    if (foundation().Has<GameFoundationInitialized>()) {
        OnCurrencyInit();
    }
}

void CurrencyView::OnCurrencyInit() {
    ShowBalance(GFService::CurrencyService().GetCurrencyBalance(currencyName().toStdString()));
}

void CurrencyView::ShowBalance(double balance) {
    set_text(QString::fromStdString(NumberFormatter::FormatNumber(balance)));
}

void SimpleCurrencyView::OnCurrencyBalanceChanged(const GFCurrencyBalanceChanged& change) {
    ShowBalance(change.currentBalance);
}

void ProgressiveCurrencyView::OnCreate() {
    CurrencyView::OnCreate();
    const auto show = [this](const std::string& key, double balance) {
        if (Follows(key)) {
            ShowBalance(balance);
        }
    };
    ui().OnAny<GFCurrencyChangeStep>(
        *this, [show](const GFCurrencyChangeStep& step) { show(step.currencyKey, step.value); });
    ui().OnAny<GFCurrencyChangedFinished>(
        *this, [show](const GFCurrencyChangedFinished& end) { show(end.currencyKey, end.value); });
}

void ProgressiveCurrencyView::OnCurrencyBalanceChanged(const GFCurrencyBalanceChanged& change) {
    if (change.currentBalance <= change.prevBalance) {
        ShowBalance(change.currentBalance);
    }
}

}  // namespace zidu
