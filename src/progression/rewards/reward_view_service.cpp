/*
 * Queues reward panels and shows them one at a time inside the reward view, and plays floating
 * rewards apart from that queue. ShowReward stores a request; the ShowWaitingPanels task waits
 * until no panel is up and the stage exists, then builds the next one. ClaimReward plays the
 * current panel's claim and removes the panel, which lets the queue go on. The queue watches
 * currentRewardView_, so a panel is taken down through DestroyPanel, which clears it.
 */
#include "progression/rewards/reward_view_service.h"

#include "platform/ui/navigation.h"
#include "platform/ui/stage.h"
#include "shell/components/ui.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

const ViewId kRewardView{"Reward", "RewardViewView"};
constexpr auto kFloatingReward = "Zidu/Progression/rewards/FloatingReward.qml";

constexpr Seconds kBetweenFloatingRewards = 0.2s;

// The views go with their parent, which may be at any time.
Task PlayFloatingRewards(std::vector<QPointer<FloatingRewardPayoutView>> views) {
    std::vector<Tween> shows;
    for (const auto& view : views) {
        if (view) {
            shows.push_back(view->Run(view->PlayShow()));
        }
        co_await Delay(kBetweenFloatingRewards);
    }
    for (const Tween& show : shows) {
        co_await show;
    }
    // Reached when the last show is over, so the views vanish together.
    for (const auto& view : views) {
        if (view) {
            view->Destroy();
        }
    }
}

}  // namespace

void RewardStage::OnCreate() { RewardViewService::instance().stage = this; }

void EconomyRewardViewClaimScript::ClaimReward() {
    Guard([this] { engine().detached.Run(Service<IRewardView>().ClaimReward()); });
}

RewardViewService::RewardViewService() {
    ui.OnAny<UiVisibleView>(*this, [this](const UiVisibleView& view) {
        rewardViewReady_ |= stage && ViewId{view.viewCategory, view.viewName} == kRewardView;
    });
    // Going to another screen closes the view, claimed or not.
    Navigation::instance().onViewHidden.Subscribe(*this, [this](const ViewId& view) {
        if (view == kRewardView) {
            DestroyPanel();
        }
    });
}

void RewardViewService::ShowReward(Payouts payout, std::string spriteKey, ChestAnimationType type,
                                   QQuickItem* destination) {
    SendSignal(Signals::ShowReward);
    // A panel that is being claimed finishes first; an unclaimed one gives way at once.
    if (!claim_.IsActive()) {
        DestroyPanel();
    }
    waiting_.push_back({std::move(payout), std::move(spriteKey), type, destination});
    if (!queue_.IsActive()) {
        queue_ = Run(ShowWaitingPanels());
    }
}

Task RewardViewService::ShowWaitingPanels() {
    while (!waiting_.empty()) {
        co_await NextFrame();
        co_await Until([this] { return !currentRewardView_; });
        // Sent again, because the view may have been closed while this request waited behind
        // another panel.
        SendSignal(Signals::ShowReward);
        co_await Until([this] { return rewardViewReady_ && stage; });
        const Request request = std::move(waiting_.front());
        // Taken off the queue before the attempt, so a failing request is not tried twice and
        // CloseWhenDone counts just those behind it.
        waiting_.pop_front();
        try {
            ShowPanel(request);
        } catch (const std::exception& error) {
            Log::Error("A reward cannot be shown: {}", error.what());
            DestroyPanel();
            CloseWhenDone();
        }
    }
}

void RewardViewService::ShowPanel(const Request& request) {
    // The request's own destination wins, then the stage's; with neither, the last one used stays.
    if (QQuickItem* chosen =
            request.destination ? request.destination.get() : stage->destination()) {
        finalDestination_ = chosen;
    }
    currentRewardView_ = &Instantiate<RewardViewFeelHolder>(
        *stage->rewardPanelTemplate(), *stage, {{"chestType", static_cast<int>(request.type)}});
    // The panel is stored before it is filled, so that a throw here leaves it where DestroyPanel
    // finds it.
    currentRewardView_->ShowReward(request.payout, request.spriteKey);
}

Task RewardViewService::ClaimReward() {
    if (const QPointer panel = currentRewardView_; panel && !claim_.IsActive()) {
        claim_ = panel->Run(panel->ClaimReward(finalDestination_));
        co_await claim_;
        // During the wait the panel may have been destroyed, and another may have taken its place,
        // which must not be removed here.
        if (panel && panel == currentRewardView_) {
            DestroyPanel();
            CloseWhenDone();
        }
    }
}

void RewardViewService::DestroyPanel() {
    if (const QPointer panel = std::exchange(currentRewardView_, nullptr)) {
        panel->Destroy();
    }
}

void RewardViewService::CloseWhenDone() {
    if (waiting_.empty()) {
        SendSignal(Signals::HideReward);
    }
}

void RewardViewService::ShowFloatingReward(Payouts payout, std::string spriteKey,
                                           QQuickItem& parent, FloatingRewardType /*type*/) {
    if (!floatingReward_) {
        floatingReward_ = &Stage::instance().LoadPart(kFloatingReward, Stage::instance());
    }
    std::vector<QPointer<FloatingRewardPayoutView>> views;
    for (const economy::Exchange& exchange : payout) {
        auto& view = Instantiate<FloatingRewardPayoutView>(*floatingReward_, parent);
        view.setPosition(parent.boundingRect().center());
        // After a failed Init the view stays in the list, so it still takes its turn and is
        // destroyed with the rest.
        LogFailure("A floating reward", [&] { view.Init(exchange, spriteKey); });
        views.emplace_back(&view);
    }
    Run(PlayFloatingRewards(std::move(views)));
}

}  // namespace zidu
