#pragma once

#include <QPointer>

#include "progression/rewards/auto_scaling_grid_layout.h"
#include "progression/rewards/payout_views.h"
#include "shell/services/reward_view.h"

namespace zidu {

// A reward panel. Its waits are in seconds.
class RewardViewFeelHolder : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, chestType)
    ZIDU_PROPERTY(QQmlComponent*, itemTemplate)
    ZIDU_PROPERTY(QQmlComponent*, currencyTemplate)
    ZIDU_PROPERTY(zidu::AutoScalingGridLayout*, layout)
    ZIDU_PROPERTY(double, waitBetweenShowCreate, 0.1)
    ZIDU_PROPERTY(double, waitTimeBeforeClaim, 0.2)
    ZIDU_PROPERTY(double, waitBeforeMoveReward, 0.1)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, header)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, showTapToClaim)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, background)
    // May be left unset.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, showPayout)

public:
    void ShowReward(const IRewardView::Payouts& payouts, std::string_view spriteKey);
    // Cuts the showing short. Without a destination the rows go out where they are.
    Task ClaimReward(QPointer<QQuickItem> finalDestination);

private:
    Task ShowPayouts();
    Task PlayClaimFeel();
    bool AllClaimAnimationComplete() const;

    // The panel owns them, also once they lie under the destination.
    std::vector<PayoutView*> payouts_;
    Tween showing_;
};

}  // namespace zidu
