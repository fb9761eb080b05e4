/*
 * Keeps two numbers apart: the latest balance in balance_ and the shown amount, which may lag
 * behind it while gains are held. Balances arrive through OnBalance, flight steps raise the amount
 * towards the balance, and clearing holdsGains settles any difference.
 */
#include "app/menu/balance_views.h"

#include "shell/components/currencies.h"
#include "shell/format/number_formatter.h"

namespace zidu {

void BalanceView::OnBalance(int balance) {
    // A loss shows at once even while gains are held: with 100 shown, a balance of 80 sets 80,
    // while 150 waits for the flights.
    if (!holdsGains() || !balance_ || balance < amount()) {
        set_amount(balance);
    }
    balance_ = balance;
}

void BalanceView::FollowFlights(std::string_view currencyKey) {
    const auto write = [this] {
        set_text(QString::fromStdString(NumberFormatter::GroupDigits(amount())));
    };
    connect(this, &BalanceView::amountChanged, this, write);
    write();
    // A flight only counts up, and never past what the player has by now.
    const auto show = [this, currencyKey](const auto& flown) {
        if (flown.currencyKey == currencyKey && balance_ && flown.value > amount()) {
            // With 100 shown and a balance of 150, a step at 120 shows 120 and one at 180 shows
            // 150.
            set_amount(static_cast<int>(std::min<double>(flown.value, *balance_)));
        }
    };
    ui().OnAny<EconomyCurrencyChangeStep>(
        *this, [show](const EconomyCurrencyChangeStep& step) { show(step); });
    ui().OnAny<EconomyCurrencyChangedFinished>(
        *this, [show](const EconomyCurrencyChangedFinished& end) { show(end); });
    connect(this, &BalanceView::holdsGainsChanged, this, [this] {
        if (!holdsGains() && balance_) {
            set_amount(*balance_);
        }
    });
}

}  // namespace zidu
