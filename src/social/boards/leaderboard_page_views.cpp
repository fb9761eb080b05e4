/*
 * Carries out the leaderboard page's actions, the prize popup, the report's thanks and the prize
 * tooltip. The prize popup takes two calls: ShowNextLeaderboardView moves the first queued record
 * into the view and looks up its prize, and GrantAndShowReward settles it and clears the view's
 * state. Granting does not fetch the next entry, which takes another ShowNextLeaderboardView.
 */
#include "social/boards/leaderboard_page_views.h"

#include "economy/catalog/catalog_items.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/leaderboards.h"
#include "shell/format/number_formatter.h"
#include "shell/navigation_signals.h"
#include "shell/nickname.h"
#include "shell/profile_data.h"
#include "shell/services/accounts.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"
#include "shell/services/tooltip_service.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/leaderboard_views.h"

namespace zidu {
namespace {

// How long the report's thanks stay up, in seconds of game time.
constexpr Seconds kReportThanksSeconds{2};

LeaderboardService& Boards() { return LeaderboardService::instance(); }

}  // namespace

// The page.

void LeaderboardHandler::requestLeaderboards() {
    Guard([] { Boards().RequestLeaderboards(); });
}

void LeaderboardHandler::HideAllLeaderboardToolTip() {
    Guard([] { Boards().HideAllLeaderboardTooltips(); });
}

void LeaderboardRewardView::ShowNextLeaderboardView() {
    Guard([this] {
        if (!core().Has<LeaderboardRewardPopUpCache>()) {
            return;
        }
        // Taken off the queue without a new signal.
        auto& queue =
            const_cast<LeaderboardRewardPopUpCache&>(core().Get<LeaderboardRewardPopUpCache>())
                .value;
        if (queue.empty()) {
            return;
        }
        // Copied by value, because the erase that follows destroys the queue's own element.
        auto [record, name] = queue.front();
        queue.erase(queue.begin());
        record_ = record;
        boardName_ = name;
        set_showing(true);
        rewardTransaction_ = Boards().GetTransactionFromRecord(*record, name);
        std::string title = "Leaderboard" + name;
        // Index 11 is the first letter after "Leaderboard", so "weekly" gives "LeaderboardWeekly".
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        title[11] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[11])));
        set_leaderboardEvent(QString::fromStdString(title));
        if (rewardTransaction_) {
            const auto [amount, icon] = PrizeLabel(*rewardTransaction_);
            set_rewardText(amount);
            set_rewardIcon(icon);
        }
    });
}

void LeaderboardRewardView::GrantAndShowReward() {
    Guard([this] {
        if (!record_ || !rewardTransaction_) {
            return;
        }
        const auto expiry = ExpiryUnixText(*record_);
        LeaderboardService& service = Boards();
        // Once per period, whichever of the listing and this popup comes first.
        if (expiry && !service.IsPrizePaid(boardName_, *expiry)) {
            // Marked before the purchase, so that another pass for the same period, even one begun
            // while this one is paying, finds it paid.
            service.MarkPrizePaid(boardName_, *expiry);
            if (const auto* transaction = rewardTransaction_->Transaction()) {
                EconomyServices::TransactionService().PurchaseTransaction(*transaction);
                Service<IRewardView>().ShowReward(*transaction,
                                                  CatalogKeys::StaticProperties::LeaderboardIcon);
            }
        }
        // Runs also when the listing has already paid the prize, so the remembered end is dropped
        // either way.
        service.DeleteLeaderboardExpiryFromPrefs(boardName_, expiry.value_or(""));
        set_showing(false);
        // With the record gone, a second press stops at the first check and pays nothing.
        record_.reset();
        rewardTransaction_.reset();
    });
}

void LeaderboardReportView::ShowThanks() {
    Guard([this] {
        set_thanksShown(true);
        // Not cut short when the thanks are left: the popup still closes.
        After(kReportThanksSeconds, [this] {
            // Reset along with the closing, so that the popup does not open on old thanks the next
            // time.
            set_thanksShown(false);
            Navigation::instance().Send(Stream(Signals::HideLeaderboardReport));
        });
    });
}

void LeaderboardRewardToolTipView::ShowLeaderboardView() {
    Guard([this] {
        // Built from the key alone, just to look up the catalog's transaction; when none is found,
        // no tooltip opens.
        const EconomyVirtualTransaction prize{transactionKey().toStdString(), {}, {}};
        if (const auto* transaction = prize.Transaction()) {
            Service<ITooltipService>().ShowRewardTooltip(
                *transaction, CatalogKeys::StaticProperties::LeaderboardIcon, this,
                TooltipType::RewardTopCenter);
        }
    });
}

}  // namespace zidu
