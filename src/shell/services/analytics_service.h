#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zidu {

// One event parameter, taken from a pool and given back by the analytics service once the event
// has gone to every sink. The caller never releases one it passed.
struct AnalyticsKeyValue {
    std::string key;
    std::variant<std::monostate, std::string, std::int64_t, double> value;

    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsLong() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsDouble() const { return std::holds_alternative<double>(value); }

    static AnalyticsKeyValue* Get(std::string key, std::string value);
    static AnalyticsKeyValue* Get(std::string key, std::int64_t value);
    static AnalyticsKeyValue* Get(std::string key, double value);
    static void Release(AnalyticsKeyValue* record);
    // Records waiting in the pool, for tests of its reuse.
    static size_t Pooled();
};

using AnalyticsValues = std::vector<AnalyticsKeyValue*>;

// Where the game reports what players do. Sinks are called in a fixed order.
class IAnalyticService {
public:
    // The names travel as text, as they are spelt.
    enum class AdType {
        Banner = 0,
        Rewarded = 1,
        Interstitial = 2,
        RewardedInterstitial = 3,
        AppOpen = 4
    };

    virtual ~IAnalyticService() = default;

    virtual void SendLoginEvent(const std::string& loginMethod) = 0;
    virtual void SendShareEvent(const std::string& content) = 0;
    virtual void SendAnalyticEvent(const std::string& eventName, const AnalyticsValues& values) = 0;
    virtual void SendPurchaseEvent(const std::string& itemName, const std::string& coupon,
                                   std::int64_t value, std::int64_t tax,
                                   const std::string& transactionId,
                                   const std::string& currency) = 0;
    virtual void SendPurchaseEvent(std::int64_t value, std::int64_t tax,
                                   const std::string& currency) = 0;
    virtual void LogScreenView(const std::string& screenClass, const std::string& screenName) = 0;
    virtual void LogScreenView(const std::string& screenName) = 0;
    virtual void LogButtonClickEvent(const std::string& value) = 0;
    virtual void LogEvent(const std::string& value) = 0;
    virtual void LogInstallSource() = 0;
    virtual void SetPrimaryUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void TrackAdRevenue(double value, const std::string& adNetwork,
                                const std::string& adUnit, const std::string& adSource,
                                AdType adType, const std::string& currency,
                                const std::string& precision) = 0;
    virtual void TrackPurchaseRevenue(const AnalyticsValues& values) = 0;
};

// The ad format as the analytics events name it, in the spelling that the stored events keep.
std::string_view AdTypeName(IAnalyticService::AdType type);

}  // namespace zidu
