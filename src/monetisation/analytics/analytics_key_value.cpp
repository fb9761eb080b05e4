/*
 * Builds the key and value records of analytics events and recycles them through one shared pool.
 * Get hands out a raw pointer that the pool no longer owns, and Release takes it back for a later
 * Get. The file also gives the ad types their names.
 */
#include <memory>

#include "shell/services/analytics_service.h"

namespace zidu {
namespace {

// Used from the main thread only, as the whole service is.
std::vector<std::unique_ptr<AnalyticsKeyValue>>& Pool() {
    static std::vector<std::unique_ptr<AnalyticsKeyValue>> pool;
    return pool;
}

template <class Value>
AnalyticsKeyValue* Take(std::string key, Value value) {
    auto& pool = Pool();
    std::unique_ptr<AnalyticsKeyValue> record =
        pool.empty() ? std::make_unique<AnalyticsKeyValue>() : std::move(pool.back());
    // The move above leaves a null pointer in the last slot; unless it is popped, the next Take
    // would receive it.
    if (!pool.empty()) {
        pool.pop_back();
    }
    record->key = std::move(key);
    record->value = std::move(value);
    return record.release();
}

}  // namespace

AnalyticsKeyValue* AnalyticsKeyValue::Get(std::string key, std::string value) {
    return Take(std::move(key), std::move(value));
}
AnalyticsKeyValue* AnalyticsKeyValue::Get(std::string key, std::int64_t value) {
    return Take(std::move(key), value);
}
AnalyticsKeyValue* AnalyticsKeyValue::Get(std::string key, double value) {
    return Take(std::move(key), value);
}

// Takes ownership back, so a record must be released only once: twice would give it two owners.
// Null is ignored. The old key stays until Take overwrites it.
void AnalyticsKeyValue::Release(AnalyticsKeyValue* record) {
    if (record != nullptr) {
        record->value = std::monostate{};
        Pool().emplace_back(record);
    }
}

size_t AnalyticsKeyValue::Pooled() { return Pool().size(); }

std::string_view AdTypeName(IAnalyticService::AdType type) {
    switch (type) {
        case IAnalyticService::AdType::Banner: return "Banner";
        case IAnalyticService::AdType::Rewarded: return "Rewarded";
        case IAnalyticService::AdType::Interstitial: return "Interstisial";
        case IAnalyticService::AdType::RewardedInterstitial: return "RewardedIntersitisal";
        case IAnalyticService::AdType::AppOpen: return "AppOpen";
    }
    // Reached only by a value outside the enumerators.
    return "Banner";
}

}  // namespace zidu
