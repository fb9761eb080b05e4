#pragma once

#include <string>
#include <vector>

#include "platform/economy/definitions.h"
#include "platform/engine/task.h"

class QQuickItem;

namespace zidu {

// The look of a reward panel.
enum class ChestAnimationType {
    None = 0,
    Animated_Chest_01 = 1,
    Animated_Chest_02 = 2,
    Animated_Chest_03 = 3,
    Animated_Chest_04 = 4,
    Animated_Chest_Decoration = 5,
    Animated_Newplayer_Package = 6,
    Story_GoldenBox_1 = 7,
    Story_GoldenBox_2 = 8,
    Story_GoldenBox_3 = 9,
};

enum class FloatingRewardType { None = 0 };

// Shows rewards that have been granted already; it grants nothing. `spriteKey` names the static
// property that holds each payout's picture. The show operations return at once.
class IRewardView {
public:
    using Payouts = std::vector<economy::Exchange>;

    virtual ~IRewardView() = default;

    // A panel that the player taps away. Its rows then fly to `destination`, or to the top bar.
    virtual void ShowReward(Payouts payout, std::string spriteKey,
                            ChestAnimationType type = ChestAnimationType::None,
                            QQuickItem* destination = nullptr) = 0;
    void ShowReward(const economy::BaseTransaction& transaction, std::string spriteKey,
                    ChestAnimationType type = ChestAnimationType::None,
                    QQuickItem* destination = nullptr) {
        ShowReward(transaction.payout, std::move(spriteKey), type, destination);
    }

    // One small picture after another, rising from the middle of `parent`.
    virtual void ShowFloatingReward(Payouts payout, std::string spriteKey, QQuickItem& parent,
                                    FloatingRewardType type = FloatingRewardType::None) = 0;
    void ShowFloatingReward(const economy::BaseTransaction& transaction, std::string spriteKey,
                            QQuickItem& parent,
                            FloatingRewardType type = FloatingRewardType::None) {
        ShowFloatingReward(transaction.payout, std::move(spriteKey), parent, type);
    }

    // Ends when the panel on screen has gone.
    virtual Task ClaimReward() = 0;
};

}  // namespace zidu
