#pragma once

#include <functional>

namespace zidu {

// Advertisements. It is registered only on a device that can show them.
class IAdController {
public:
    virtual ~IAdController() = default;

    virtual bool isRewardedChainReady() = 0;
    // Shows the first ad that is ready. One that is closed before its reward never calls back.
    virtual void ShowRewardedChain(std::function<void()> onReward) = 0;
};

}  // namespace zidu
