#pragma once

#include <string>

namespace zidu {

// The analytics' side of a paid ad impression. `adType` is the ad controller's format number:
// banner 0, rewarded 1, interstitial 2, rewarded interstitial 3, app-open 4.
struct AdRevenue {
    double value = 0;  // as the network reports it, unscaled
    std::string adNetwork;
    std::string adUnit;
    std::string adSource;
    int adType = 0;
    std::string currency;
    std::string precision;
};

class IAdRevenueTracker {
public:
    virtual ~IAdRevenueTracker() = default;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace zidu
