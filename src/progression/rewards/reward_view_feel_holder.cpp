/*
 * Runs a reward panel from the first row's appearance to the last row's removal. ShowReward builds
 * the rows and starts a showing that ClaimReward may stop at any point. Claiming then plays the
 * panel's parts backwards, moves the rows to the destination if there is one, and removes them
 * when their claim animations are over.
 */
#include "progression/rewards/reward_view_feel_holder.h"

namespace zidu {
namespace {

Tween PlayBackwards(FeedbackPlayer& player) {
    player.set_reverse(true);
    return player.PlayAndWait();
}

}  // namespace

void RewardViewFeelHolder::ShowReward(const IRewardView::Payouts& payouts,
                                      std::string_view spriteKey) {
    background()->Play();
    header()->Play();
    for (const economy::Exchange& payout : payouts) {
        const bool isCurrency =
            dynamic_cast<const economy::Currency*>(payout.tradableDefinition) != nullptr;
        auto& row =
            Instantiate<PayoutView>(isCurrency ? *currencyTemplate() : *itemTemplate(), *layout());
        row.Init(payout, spriteKey);
        payouts_.push_back(&row);
    }
    showing_ = Run(ShowPayouts());
}

Task RewardViewFeelHolder::ShowPayouts() {
    for (PayoutView* row : payouts_) {
        row->PlayShow();
        co_await Delay(Seconds(waitBetweenShowCreate()));
    }
    co_await NextFrame();
    if (showPayout() != nullptr) {
        co_await showPayout()->PlayAndWait();
    }
    co_await showTapToClaim()->PlayAndWait();
}

Task RewardViewFeelHolder::ClaimReward(QPointer<QQuickItem> finalDestination) {
    // No further row may pop up once the claim begins.
    showing_.Stop();
    // Rows that move out below count as removed children, which would make the layout shift the
    // remaining ones.
    layout()->set_autoUpdate(false);
    co_await PlayBackwards(*background());
    PlayBackwards(*header());
    PlayBackwards(*showTapToClaim());

    // Tested after the wait above, during which the destination may have gone.
    if (finalDestination) {
        for (PayoutView* row : payouts_) {
            const QPointF centre = row->boundingRect().center();
            // Mapping the centre keeps a scaled row in its spot, as the scale works about the
            // centre.
            const QPointF position = row->mapToItem(finalDestination, centre) - centre;
            row->setParentItem(finalDestination);
            row->setPosition(position);
        }
    }
    co_await Delay(Seconds(waitBeforeMoveReward()));
    co_await PlayClaimFeel();
}

Task RewardViewFeelHolder::PlayClaimFeel() {
    for (PayoutView* row : payouts_) {
        row->PlayClaim();
        co_await Delay(Seconds(waitTimeBeforeClaim()));
    }
    co_await Until([this] { return AllClaimAnimationComplete(); });
    for (PayoutView* row : std::exchange(payouts_, {})) {
        row->Destroy();
    }
}

bool RewardViewFeelHolder::AllClaimAnimationComplete() const {
    return std::ranges::none_of(
        payouts_, [](PayoutView* row) { return row->claimFeedbackPlayer()->playing(); });
}

}  // namespace zidu
