#pragma once

#include <deque>

#include "progression/rewards/reward_view_feel_holder.h"
#include "shell/zidu_app.h"

namespace zidu {

// What the reward view lends the reward service while it is built: the parent of the panels, and
// their template.
class RewardStage : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QQmlComponent*, rewardPanelTemplate)
    // For a request that names none.
    ZIDU_PROPERTY(QQuickItem*, destination)

protected:
    void OnCreate() override;
};

class EconomyRewardViewClaimScript : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ClaimReward();
};

// A request replaces the panel on screen. Requests that wait together are shown in turn.
class RewardViewService final : public Registered<IRewardView>,
                                public Singleton<RewardViewService>,
                                private WorldAccess,
                                private Owner {
public:
    RewardViewService();

    void ShowReward(Payouts payout, std::string spriteKey, ChestAnimationType type,
                    QQuickItem* destination) override;
    void ShowFloatingReward(Payouts payout, std::string spriteKey, QQuickItem& parent,
                            FloatingRewardType type) override;
    // One that comes while another runs is ignored.
    Task ClaimReward() override;

    QPointer<RewardStage> stage;

private:
    struct Request {
        Payouts payout;
        std::string spriteKey;
        ChestAnimationType type;
        QPointer<QQuickItem> destination;
    };

    Task ShowWaitingPanels();
    void ShowPanel(const Request& request);
    void DestroyPanel();
    void CloseWhenDone();

    std::deque<Request> waiting_;
    // Once the view has first been shown; the stage is there only while the view is built.
    bool rewardViewReady_ = false;
    QPointer<RewardViewFeelHolder> currentRewardView_;
    QPointer<QQuickItem> finalDestination_;
    // Loaded for the first floating reward, which needs no view.
    QPointer<QQmlComponent> floatingReward_;
    Tween queue_;
    Tween claim_;
};

}  // namespace zidu
