#pragma once

#include <span>

#include "economy/timers/timer_view.h"
#include "platform/ui/feedback/feedback_player.h"

namespace zidu {

// One card of the daily gift.
class CardGameRewardView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, transactionValue)
    ZIDU_PROPERTY(int, gems)
    ZIDU_PROPERTY(int, rarity)
    // From 1, face up, to -1, face down. The flips animate it.
    ZIDU_PROPERTY(double, horizontalScale, 1)
    ZIDU_PROPERTY(bool, showsFront, true)
    ZIDU_PROPERTY(bool, border)

    // Turns it over and takes it to the pile.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, feel)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, claimFeel)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, hideFeel)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, hideClaimedCardFeel)

public:
    CardGameRewardView();

    void InitRewards(const economy::BaseTransaction& gift);
    const std::string& TransactionKey() const { return transactionKey_; }

private:
    void OnFlip() { set_showsFront(horizontalScale() > 0); }

    std::string transactionKey_;
};

// The shuffle, the pick and the claim. It is made anew each time the popup opens. Every card
// beneath it lies on a place, which also holds the FeedbackPlayer that deals a card there.
class CardGameDailyGiftInnerService : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Phase { Empty, Preview, Shuffling, Choosing, Claiming, Claimed };
    Q_ENUM(Phase)

    ZIDU_PROPERTY(Phase, phase, Empty)
    // Riffles the pile.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, feel)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, showSecondPartFeel)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, impactFeel)
    // Its steps 0, 1 and 2 count up the card's coins, the bonus and their sum.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, rewardValueCountFeel)
    ZIDU_PROPERTY(zidu::TextTimerView*, timer)
    ZIDU_PROPERTY(zidu::TextTimerView*, streakTimer)

public:
    // Cards that are left without a gift take no part.
    void Fill(std::span<const economy::BaseTransaction* const> gifts);

    Q_INVOKABLE void Shuffle();
    Q_INVOKABLE void OnClick(zidu::CardGameRewardView* card);
    // Flies what the pick has granted to the counters.
    Q_INVOKABLE void Collect();

protected:
    void OnCreate() override;

private:
    using CardFeel = FeedbackPlayer* const& (CardGameRewardView::*)() const;

    Task PlayShuffle();
    Task PlayClaimFeel();
    // On every card but the picked one. Returns how long that takes.
    Seconds PlayOnOthers(CardFeel feel) const;

    std::vector<CardGameRewardView*> rewards_;
    std::vector<FeedbackPlayer*> spreadFeels_;
    CardGameRewardView* picked_ = nullptr;
    int bonus_ = 0;
};

}  // namespace zidu
