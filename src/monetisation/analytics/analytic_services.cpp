/*
 * Passes analytics calls to two sinks: one that batches events for the server and one that appends
 * JSON lines to a file. ZiduAnalyticsService calls them in order and then releases pooled records,
 * so a sink must copy what it needs from a record during the call. In the first sink Queue
 * collects events and Flush hands them to the backend, with flushing_ marking a scheduled flush
 * and sending_ a batch on its way. In the second, whatever is kept ends in Write, which checks
 * that the sink is active.
 */
#include "monetisation/analytics/analytic_services.h"

#include <chrono>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "protocol/backend/json.h"
#include "services/market/market_intent.h"
#include "shell/config/package_config.h"

namespace zidu {
namespace {

using nlohmann::ordered_json;

// The screen class of the one-name screen view: the game's one activity.
constexpr std::string_view kMainActivity = "game.zidu.Zidu.MainActivity";

// Whole milliseconds since the epoch of the engine's clock; the cast drops any fraction.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               Engine::Current().clock.UtcNow().time_since_epoch())
        .count();
}

// Sets only the key and the text; numeric parameters are built in place with `whole` or `real`
// instead.
api::AnalyticsParameter Text(std::string key, std::string value) {
    return {.key = std::move(key), .text = std::move(value)};
}

}  // namespace

PrimaryAnalyticService::PrimaryAnalyticService(IAnalyticsBackend& backend) : backend_(backend) {
    // The check succeeds once the game has signed in; it never fails, it only waits.
    backend_.WhenSignedIn([this, alive = token()] {
        // The backend outlives this sink, so the call can come after the sink is gone. The token
        // has to be checked before any member is touched.
        if (alive.expired()) {
            return;
        }
        primaryInitialized = true;
        if (isDebug) {
            Log::Info("The primary analytics sink is ready");
        }
    });
}

void PrimaryAnalyticService::SendLoginEvent(const std::string& loginMethod) {
    if (primaryInitialized) {
        Event("login", {Text("method", loginMethod)});
    }
}

void PrimaryAnalyticService::SendAnalyticEvent(const std::string& eventName,
                                               const AnalyticsValues& values) {
    if (!primaryInitialized) {
        return;  // lost, not queued
    }
    std::vector<api::AnalyticsParameter> parameters;
    for (const AnalyticsKeyValue* record : values) {
        if (record == nullptr) {
            continue;
        }
        // Each type has its own field: an integer 5 goes as `whole`, a double 5.0 as `real`. A
        // record that holds no value matches no branch and is left out.
        if (const auto* text = std::get_if<std::string>(&record->value)) {
            parameters.push_back(Text(record->key, *text));
        } else if (const auto* whole = std::get_if<std::int64_t>(&record->value)) {
            parameters.push_back({.key = record->key, .whole = *whole});
        } else if (const auto* real = std::get_if<double>(&record->value)) {
            parameters.push_back({.key = record->key, .real = *real});
        }
    }
    Event(eventName, parameters);
}

// One purchase becomes two events, the item in "add_to_cart" and the money in "purchase". Value
// and tax go as whole numbers, just as they came, and the transaction id is not sent.
void PrimaryAnalyticService::SendPurchaseEvent(const std::string& itemName,
                                               const std::string& coupon, std::int64_t value,
                                               std::int64_t tax, const std::string&,
                                               const std::string& currency) {
    if (!primaryInitialized) {
        return;
    }
    Event("add_to_cart", {Text("item_name", itemName), Text("currency", currency)});
    Event("purchase", {Text("coupon", coupon),
                       Text("currency", currency),
                       {.key = "value", .whole = value},
                       {.key = "tax", .whole = tax}});
}

// This and the calls below do not test primaryInitialized. Before the sign-in their events stay in
// batch_ until a Flush finds a session.
void PrimaryAnalyticService::LogScreenView(const std::string& screenClass,
                                           const std::string& screenName) {
    const std::vector parameters = {Text("screen_name", screenName),
                                    Text("screen_class", screenClass)};
    // The same parameters go under both names, so one screen view takes two places in the batch.
    Event("screen_view", parameters);
    Event("ScreenViewChanged", parameters);
}

void PrimaryAnalyticService::LogScreenView(const std::string& screenName) {
    LogScreenView(std::string(kMainActivity), screenName);
}

void PrimaryAnalyticService::LogButtonClickEvent(const std::string& value) {
    Event("ButtonClick", {Text("name", value)});
}

void PrimaryAnalyticService::LogEvent(const std::string& value) { Event(value, {}); }

// The market's name is the source in both events; the medium and the campaign are fixed.
void PrimaryAnalyticService::LogInstallSource() {
    const std::vector parameters = {
        Text("source", std::string(MarketIntentFactory::GetMarketAffiliation())),
        Text("medium", "Market"), Text("campaign", "Publish")};
    Event("campaign_details", parameters);
    Event("app_open", parameters);
}

// A property's parameters are its value, as a text.
void PrimaryAnalyticService::SetPrimaryUserProperty(const std::string& key,
                                                    const std::string& value) {
    Queue(api::kAnalyticsProperty, key, {api::Encode(value)});
}

void PrimaryAnalyticService::TrackAdRevenue(double value, const std::string& adNetwork,
                                            const std::string& adUnit, const std::string& adSource,
                                            AdType adType, const std::string& currency,
                                            const std::string& precision) {
    Event("ad_impression", {Text("ad_platform", adNetwork),
                            Text("ad_source", adSource),
                            Text("ad_unit_name", adUnit),
                            Text("ad_format", std::string(AdTypeName(adType))),
                            {.key = "value", .real = value},
                            Text("currency", currency),
                            Text("ad_preciseType", precision)});
}

// Leaves the primaryInitialized test to its callers, as only some of them need it.
void PrimaryAnalyticService::Event(const std::string& name,
                                   const std::vector<api::AnalyticsParameter>& parameters) {
    Queue(api::kAnalyticsEvent, name, {api::Encode(parameters)});
}

void PrimaryAnalyticService::Queue(std::string_view kind, const std::string& name,
                                   api::JsonText parameters) {
    // The time is taken here and not when the batch leaves, so an event that waits for a session
    // keeps the moment it happened.
    batch_.push_back({.kind = std::string(kind),
                      .name = name,
                      .parameters = std::move(parameters),
                      .timeMs = NowMs()});
    // Only the first event since the last flush schedules one; the others join the batch that is
    // already waiting for it.
    if (!flushing_) {
        flushing_ = true;
        // What a frame reports goes as one batch.
        After(Seconds::zero(), [this] {
            // Cleared before Flush runs. If the outcome came back within Record, a flag still set
            // would keep the callback from scheduling what is left.
            flushing_ = false;
            Flush();
        });
    }
}

void PrimaryAnalyticService::Flush() {
    constexpr size_t kMaxBatch = api::kMaxAnalyticsEventsPerCall;
    // A game that never reaches the server keeps only the latest, not all it ever reported.
    constexpr size_t kMaxWaiting = 10 * kMaxBatch;
    // Drops the oldest events first. Were kMaxBatch 100, the limit would be 1000, and 1003 waiting
    // events would lose their first 3. It comes before the return below so that the limit also
    // holds while there is no session.
    if (batch_.size() > kMaxWaiting) {
        batch_.erase(batch_.begin(),
                     batch_.begin() + static_cast<std::ptrdiff_t>(batch_.size() - kMaxWaiting));
    }
    // One batch at a time: events that come while one is on its way stay in batch_, and the
    // callback below schedules their flush. Without a session they stay there too.
    if (sending_ || batch_.empty() || !backend_.SignedIn()) {
        return;
    }
    const auto end =
        batch_.begin() + static_cast<std::ptrdiff_t>(std::min(batch_.size(), kMaxBatch));
    // The events are moved out, so the emptied places must be erased next, before anything else
    // reads batch_.
    std::vector<api::AnalyticsEvent> batch(std::make_move_iterator(batch_.begin()),
                                           std::make_move_iterator(end));
    batch_.erase(batch_.begin(), end);
    // Set before the call, not after it: an outcome that came back within Record would clear the
    // flag first, and setting it then would block all later batches.
    sending_ = true;
    backend_.Record(std::move(batch), [this, alive = token()](const auto& outcome) {
        if (alive.expired()) {
            return;
        }
        // Cleared for an error as well, or the first failed batch would be the last one sent.
        sending_ = false;
        if (outcome.error && isDebug) {
            Log::Info("Analytics dropped: {}", outcome.error->message);
        }
        // Sends what did not fit or came in the meantime. With a limit of 100, 250 events go as
        // 100, 100 and 50. If a flush is already scheduled, that one takes them.
        if (!batch_.empty() && !flushing_) {
            flushing_ = true;
            After(Seconds::zero(), [this] {
                flushing_ = false;
                Flush();
            });
        }
    });
}

// The member names are the keys of the asset, so renaming one changes what is read. A key that the
// asset lacks keeps the default from the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SecondaryAnalyticsConfig, API_Key, CrashReporting,
                                                SessionTimeout, LocationTracking, Logs,
                                                DataSendingEnabled)

SecondaryAnalyticsConfig SecondaryAnalyticsConfig::Load() {
    return ConfigAssets::Load<SecondaryAnalyticsConfig>("AppMetricaConfig");
}

void SecondaryAnalyticService::Activate(SecondaryAnalyticsConfig config) {
    if (config.Logs) {
        Log::Info("The analytics file is activated, sending {}",
                  config.DataSendingEnabled ? "on" : "off");
    }
    // Moved last, since the log above still reads the settings. A second call replaces the
    // settings of the first.
    activation_ = std::move(config);
}

void SecondaryAnalyticService::SendAnalyticEvent(const std::string& eventName,
                                                 const AnalyticsValues& values) {
    // The ordered type keeps the keys as they were first inserted; the plain json type would sort
    // them. Records a=1, b=2, a=3 give {"a":3,"b":2}.
    ordered_json parameters = ordered_json::object();
    for (const AnalyticsKeyValue* record : values) {
        if (record == nullptr || record->key.empty()) {
            continue;
        }
        // A repeated key keeps its first place and takes the last value.
        std::visit(
            [&](const auto& value) {
                // A record without a value adds no key, and leaves a value already stored under
                // its key as it is.
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                    parameters[record->key] = value;
                }
            },
            record->value);
    }
    Event(eventName, parameters);
}

// The coupon and the tax are not written; the transaction id goes inside the receipt.
void SecondaryAnalyticService::SendPurchaseEvent(const std::string& itemName, const std::string&,
                                                 std::int64_t value, std::int64_t,
                                                 const std::string& transactionId,
                                                 const std::string& currency) {
    // The price goes as it came, unscaled.
    Write({{"revenue",
            {{"price", value},
             {"currency", currency},
             {"productId", itemName},
             {"receipt", {{"transactionId", transactionId}}}}}});
}

// Here the price is net of tax: a value of 500 with a tax of 45 is written as 455.
void SecondaryAnalyticService::SendPurchaseEvent(std::int64_t value, std::int64_t tax,
                                                 const std::string& currency) {
    Write({{"revenue", {{"price", value - tax}, {"currency", currency}}}});
}

void SecondaryAnalyticService::LogScreenView(const std::string&, const std::string&) {
    if (isDebug) {
        Log::Info("The secondary analytics sink keeps no screen views");
    }
}

void SecondaryAnalyticService::LogScreenView(const std::string&) { LogScreenView({}, {}); }

void SecondaryAnalyticService::SetPrimaryUserProperty(const std::string&, const std::string&) {
    if (isDebug) {
        Log::Info("The secondary analytics sink keeps no user properties");
    }
}

void SecondaryAnalyticService::TrackAdRevenue(double value, const std::string& adNetwork,
                                              const std::string& adUnit,
                                              const std::string& adSource, AdType adType,
                                              const std::string& currency,
                                              const std::string& precision) {
    // The file knows three ad types. Both rewarded kinds become "rewarded", a banner stays
    // "banner", and the rest are "other".
    const bool rewarded = adType == AdType::Rewarded || adType == AdType::RewardedInterstitial;
    Write({{"adRevenue",
            {{"revenue", value},
             {"currency", currency},
             {"adNetwork", adNetwork},
             {"adUnitId", adUnit},
             {"adPlacementName", adSource},
             {"precision", precision},
             {"adType", adType == AdType::Banner ? "banner"
                        : rewarded               ? "rewarded"
                                                 : "other"}}}});
}

void SecondaryAnalyticService::Event(const std::string& name, const ordered_json& parameters) {
    // Comes before the checks in Write, so a debug log shows the event even when sending is off.
    if (isDebug) {
        Log::Info("SendAnalyticEvent:{}", parameters.dump());
    }
    Write({{"event", name}, {"parameters", parameters}});
}

void SecondaryAnalyticService::Write(const ordered_json& line) {
    // The order of the tests matters: activation_ is empty until Activate, and the second test
    // reads through it.
    if (!activation_ || !activation_->DataSendingEnabled) {
        return;
    }
    if (activation_->Logs) {
        Log::Info("analytics: {}", line.dump());
    }
    // Opened in append mode and closed again for each line, so earlier lines stay and this one has
    // left the stream's buffer when Write returns. dump() without an indent escapes line breaks
    // inside texts, which keeps each object on one line.
    std::ofstream file(Engine::Current().dataFolder.Path(kFileName), std::ios::app);
    file << line.dump() << '\n';
}

// services_ points at this object's own members, so the pointers hold only as long as the object
// stays where it is. The file sink is activated here, before any call can reach it.
ZiduAnalyticsService::ZiduAnalyticsService(IAnalyticsBackend& backend)
    : primary(backend), services_{&primary, &secondaryAnalytics} {
    SecondaryAnalyticsActivator::Activate(secondaryAnalytics);
}

void ZiduAnalyticsService::SendLoginEvent(const std::string& loginMethod) {
    // The method reaches the server only; the file gets a "login" event without parameters.
    ForEach([&](IAnalyticService& service) { service.SendLoginEvent(loginMethod); });
}
void ZiduAnalyticsService::SendShareEvent(const std::string& content) {
    // Only the file sink records a share, and without its content; the first sink ignores the
    // call.
    ForEach([&](IAnalyticService& service) { service.SendShareEvent(content); });
}
void ZiduAnalyticsService::SendAnalyticEvent(const std::string& eventName,
                                             const AnalyticsValues& values) {
    ForEach([&](IAnalyticService& service) { service.SendAnalyticEvent(eventName, values); });
    // Released only after both sinks have read the records through these pointers. The caller must
    // not use them after this call.
    for (AnalyticsKeyValue* record : values) {
        AnalyticsKeyValue::Release(record);
    }
}
void ZiduAnalyticsService::SendPurchaseEvent(const std::string& itemName, const std::string& coupon,
                                             std::int64_t value, std::int64_t tax,
                                             const std::string& transactionId,
                                             const std::string& currency) {
    // Each sink takes its own part: the coupon and the tax go to the server, the transaction id to
    // the file.
    ForEach([&](IAnalyticService& service) {
        service.SendPurchaseEvent(itemName, coupon, value, tax, transactionId, currency);
    });
}
void ZiduAnalyticsService::SendPurchaseEvent(std::int64_t value, std::int64_t tax,
                                             const std::string& currency) {
    ForEach([&](IAnalyticService& service) { service.SendPurchaseEvent(value, tax, currency); });
}
void ZiduAnalyticsService::LogScreenView(const std::string& screenClass,
                                         const std::string& screenName) {
    ForEach([&](IAnalyticService& service) { service.LogScreenView(screenClass, screenName); });
}
void ZiduAnalyticsService::LogScreenView(const std::string& screenName) {
    ForEach([&](IAnalyticService& service) { service.LogScreenView(screenName); });
}
void ZiduAnalyticsService::LogButtonClickEvent(const std::string& value) {
    // The sinks name a click differently. For "play" the server gets "ButtonClick" with the name
    // "play", while the file gets an event called "play".
    ForEach([&](IAnalyticService& service) { service.LogButtonClickEvent(value); });
}
void ZiduAnalyticsService::LogEvent(const std::string& value) {
    ForEach([&](IAnalyticService& service) { service.LogEvent(value); });
}
void ZiduAnalyticsService::LogInstallSource() {
    // Only the server's sink acts on this; the file's version is empty.
    ForEach([&](IAnalyticService& service) { service.LogInstallSource(); });
}
void ZiduAnalyticsService::SetPrimaryUserProperty(const std::string& key,
                                                  const std::string& value) {
    ForEach([&](IAnalyticService& service) { service.SetPrimaryUserProperty(key, value); });
}
void ZiduAnalyticsService::TrackAdRevenue(const AdRevenue& revenue) {
    // The cast checks nothing, so revenue.adType has to hold one of AdType's values.
    TrackAdRevenue(revenue.value, revenue.adNetwork, revenue.adUnit, revenue.adSource,
                   static_cast<AdType>(revenue.adType), revenue.currency, revenue.precision);
}

void ZiduAnalyticsService::TrackAdRevenue(double value, const std::string& adNetwork,
                                          const std::string& adUnit, const std::string& adSource,
                                          AdType adType, const std::string& currency,
                                          const std::string& precision) {
    // The server gets the ad type by its name, the file by its own coarser one; the value goes to
    // both unscaled.
    ForEach([&](IAnalyticService& service) {
        service.TrackAdRevenue(value, adNetwork, adUnit, adSource, adType, currency, precision);
    });
}
void ZiduAnalyticsService::TrackPurchaseRevenue(const AnalyticsValues& values) {
    ForEach([&](IAnalyticService& service) { service.TrackPurchaseRevenue(values); });
    for (AnalyticsKeyValue* record : values) {
        AnalyticsKeyValue::Release(record);
    }
}

}  // namespace zidu
