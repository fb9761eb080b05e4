/*
 * Takes the popup through its phases: the cards are filled and previewed, shuffled, chosen from,
 * claimed and collected. Each entry point checks the phase first, so a call at the wrong moment
 * does nothing. The long animations are coroutines that set a busy phase at their start and the
 * next open one at their end. The reward itself is granted by the systems that react to the pick,
 * and what follows here only shows it.
 */
#include "progression/daily_gift/gift_board.h"

#include "economy/flights/currency_view_manager.h"
#include "platform/ui/descendants.h"
#include "platform/ui/feedback/motion_steps.h"
#include "progression/daily_gift/card_game_daily_gift_service.h"
#include "progression/daily_gift/daily_gift_components.h"
#include "shell/catalog_keys.h"
#include "shell/saturate.h"

namespace zidu {

CardGameRewardView::CardGameRewardView() {
    connect(this, &CardGameRewardView::horizontalScaleChanged, this, &CardGameRewardView::OnFlip);
}

void CardGameRewardView::InitRewards(const economy::BaseTransaction& gift) {
    transactionKey_ = gift.key;
    // The first payout has to be the coins, since Collect flies this number as coins. An empty
    // payout makes at() throw. Gems may stand anywhere in the list.
    set_transactionValue(SaturateToInt(gift.payout.at(0).amount));
    set_rarity(gift.GetStaticProperty(CatalogKeys::StaticProperties::Rarity).AsInt());
    for (const auto& [definition, amount] : gift.payout) {
        if (definition->key == CatalogKeys::Currencies::gem) {
            set_gems(SaturateToInt(amount));
        }
    }
    setVisible(true);
}

void CardGameDailyGiftInnerService::OnCreate() {
    CardGameDailyGiftService::instance().popup = this;
}

void CardGameDailyGiftInnerService::Fill(std::span<const economy::BaseTransaction* const> gifts) {
    // Only the first call with gifts counts, so showing the view again cannot deal over a game in
    // progress.
    if (phase() != Empty || gifts.empty()) {
        return;
    }
    rewards_ = Descendants<CardGameRewardView>(*this);
    // With 9 cards and 6 gifts the first 6 cards take part; with more gifts than cards the surplus
    // is dropped.
    rewards_.resize(std::min(rewards_.size(), gifts.size()));
    for (size_t i = 0; i < rewards_.size(); ++i) {
        rewards_[i]->InitRewards(*gifts[i]);
        // Index i stands for the same place in both lists for now. The player is looked up on the
        // card's parent, which is the place and not the card.
        spreadFeels_.push_back(
            rewards_[i]->parentItem()->findChild<FeedbackPlayer*>({}, Qt::FindDirectChildrenOnly));
    }
    set_phase(Preview);
}

void CardGameDailyGiftInnerService::Shuffle() {
    Guard([this] {
        if (phase() == Preview && !core().Get<CardGameDailyGiftClaimed>().value) {
            Run(PlayShuffle());
        }
    });
}

void CardGameDailyGiftInnerService::OnClick(CardGameRewardView* card) {
    Guard([&] {
        if (phase() == Choosing) {
            picked_ = card;
            // Kept from the moment of the pick, so that the count and the flight agree even if the
            // level changes in between.
            bonus_ = CardGameDailyGiftService::instance().LevelBonus();
            // The pick is handed over before its animation, so the grant does not hang on the
            // popup staying open until the end.
            core().Replace<SelectedCardGameDailyReward>(card->TransactionKey());
            Run(PlayClaimFeel());
        }
    });
}

void CardGameDailyGiftInnerService::Collect() {
    Guard([this] {
        if (phase() != Claimed) {
            return;
        }
        EconomyCurrencyViewManager::ShowCurrencyFrom(*picked_, CatalogKeys::Currencies::coin,
                                                     picked_->transactionValue() + bonus_);
        if (picked_->gems() > 0) {
            EconomyCurrencyViewManager::ShowCurrencyFrom(*this, CatalogKeys::Currencies::gem,
                                                         picked_->gems());
        }
    });
}

Task CardGameDailyGiftInnerService::PlayShuffle() {
    set_phase(Shuffling);
    // Only the cards change order; spreadFeels_ keeps the order of the places. If card 4 lands at
    // index 0, the player of the first place deals card 4.
    engine().random.Shuffle(rewards_);
    // Nothing has been picked yet, so this plays on every card that takes part.
    co_await Delay(PlayOnOthers(&CardGameRewardView::feel));
    co_await feel()->PlayAndWait();

    for (size_t i = 0; i < rewards_.size(); ++i) {
        for (ItemStep* step : spreadFeels_[i]->StepsOfType<ItemStep>()) {
            step->set_target(rewards_[i]);
        }
        spreadFeels_[i]->Play();
    }
    // Choosing begins only once every card has landed, which keeps clicks off cards that are still
    // moving.
    co_await Until([this] { return std::ranges::none_of(spreadFeels_, &FeedbackPlayer::playing); });
    set_phase(Choosing);
}

Task CardGameDailyGiftInnerService::PlayClaimFeel() {
    set_phase(Claiming);
    picked_->set_border(true);
    co_await picked_->claimFeel()->PlayAndWait();
    co_await Delay(PlayOnOthers(&CardGameRewardView::claimFeel));
    co_await Delay(PlayOnOthers(&CardGameRewardView::hideFeel));
    co_await showSecondPartFeel()->PlayAndWait();
    co_await picked_->hideClaimedCardFeel()->PlayAndWait();

    const int value = picked_->transactionValue();
    FeedbackPlayer& count = *rewardValueCountFeel();
    // A card of 20 with a bonus of 10 counts to 20, 10 and 30. The count is started without
    // waiting and runs alongside the impact.
    count.StepAt<CountStep>(0).set_to(value);
    count.StepAt<CountStep>(1).set_to(bonus_);
    count.StepAt<CountStep>(2).set_to(value + bonus_);
    count.Play();
    co_await impactFeel()->PlayAndWait();
    picked_->set_border(false);
    set_phase(Claimed);
}

Seconds CardGameDailyGiftInnerService::PlayOnOthers(CardFeel feel) const {
    Seconds longest{};
    for (const CardGameRewardView* card : rewards_) {
        // The players start together, so the wait is the longest and not the sum: 0.4 and 0.6
        // seconds give 0.6. With no other card it is zero.
        if (card != picked_) {
            FeedbackPlayer& player = *(card->*feel)();
            longest = std::max(longest, player.TotalDuration());
            player.Play();
        }
    }
    return longest;
}

}  // namespace zidu
