#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "platform/economy/definitions.h"

class QQuickItem;

namespace zidu {

// Top and Bot say on which side of its target a tooltip lies, the next word where on the tooltip
// its arrow is, and To which part of the target the arrow points.
enum class TooltipType {
    RewardBotCenter,
    RewardBotLeft,
    RewardBotRight,
    RewardLeft,
    RewardRight,
    RewardTopCenter,
    RewardTopLeft,
    RewardTopRight,
    TextBotCenterGrowCenter,
    TextBotCenterToLeftGrowCenter,
    TextBotCenterToRightGrowCenter,
    TextBotLeftToCenterGrowRight,
    TextBotLeftToLeftGrowRight,
    TextBotLeftToRightGrowRight,
    TextBotRightToCenterGrowLeft,
    TextBotRightToLeftGrowLeft,
    TextBotRightToRightGrowLeft,
    TextTopCenterGrowCenter,
    TextTopCenterToLeftGrowCenter,
    TextTopCenterToRightGrowCenter,
    TextTopLeftToCenterGrowRight,
    TextTopLeftToLeftGrowRight,
    TextTopLeftToRightGrowRight,
    TextTopRightToCenterGrowLeft,
    TextTopRightToLeftGrowLeft,
    TextTopRightToRightGrowLeft,
    TextWarningSimple,
};

// One tooltip at a time. Without a position it shows in the middle of the screen.
class ITooltipService {
public:
    virtual ~ITooltipService() = default;

    // `spriteKey` names the static property that holds each row's picture.
    virtual void ShowRewardTooltip(std::span<const economy::Exchange> payout,
                                   std::string_view spriteKey, const QQuickItem* position,
                                   TooltipType type) = 0;
    void ShowRewardTooltip(const economy::BaseTransaction& transaction, std::string_view spriteKey,
                           const QQuickItem* position, TooltipType type) {
        ShowRewardTooltip(transaction.payout, spriteKey, position, type);
    }

    virtual void ShowTextTooltip(const QString& tooltipText, const QQuickItem* position,
                                 TooltipType type) = 0;
    void ShowTextTooltip(const QString& tooltipText, TooltipType type) {
        ShowTextTooltip(tooltipText, nullptr, type);
    }
};

}  // namespace zidu
