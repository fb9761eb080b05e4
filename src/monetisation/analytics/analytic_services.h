#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "shell/services/ad_revenue_tracker.h"
#include "shell/services/analytics_backend.h"
#include "shell/services/analytics_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// Raised by the operations that a sink does not support.
struct NotImplemented : std::logic_error {
    using std::logic_error::logic_error;
};

// The first sink: our server's analytics, with typed and repeated parameters and user
// properties. Until its check has found the server (a signed-in session), the login, custom-event
// and purchase operations are dropped. What is sent goes in batches, one a frame at most while
// none is on its way; a batch that the server does not take is dropped, not retried.
class PrimaryAnalyticService final : public IAnalyticService, private Owner {
public:
    // `backend` outlives this.
    explicit PrimaryAnalyticService(IAnalyticsBackend& backend);

    void SendLoginEvent(const std::string& loginMethod) override;
    void SendShareEvent(const std::string&) override {}
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendPurchaseEvent(const std::string& itemName, const std::string& coupon,
                           std::int64_t value, std::int64_t tax, const std::string& transactionId,
                           const std::string& currency) override;
    void SendPurchaseEvent(std::int64_t, std::int64_t, const std::string&) override {
        throw NotImplemented("SendPurchaseEvent without an item");
    }
    void LogScreenView(const std::string& screenClass, const std::string& screenName) override;
    void LogScreenView(const std::string& screenName) override;
    void LogButtonClickEvent(const std::string& value) override;
    void LogEvent(const std::string& value) override;
    void LogInstallSource() override;
    void SetPrimaryUserProperty(const std::string& key, const std::string& value) override;
    void TrackAdRevenue(double value, const std::string& adNetwork, const std::string& adUnit,
                        const std::string& adSource, AdType adType, const std::string& currency,
                        const std::string& precision) override;
    void TrackPurchaseRevenue(const AnalyticsValues&) override {
        throw NotImplemented("TrackPurchaseRevenue");
    }

    bool primaryInitialized = false;
    bool isDebug = false;

private:
    // The parameters in order, repeats kept.
    void Event(const std::string& name, const std::vector<api::AnalyticsParameter>& parameters);
    void Queue(std::string_view kind, const std::string& name, api::JsonText parameters);
    void Flush();

    IAnalyticsBackend& backend_;
    std::vector<api::AnalyticsEvent> batch_;
    bool sending_ = false;
    bool flushing_ = false;
};

// The second sink's settings, in their own asset. The key names the game to the sink's
// back end; the one that ships is a placeholder. No location is ever collected, whatever
// `LocationTracking` says, and the file sink has no crashes or sessions to report.
struct SecondaryAnalyticsConfig {
    std::string API_Key;
    bool CrashReporting = true;
    int SessionTimeout = 10;  // seconds
    bool LocationTracking = true;
    bool Logs = false;
    bool DataSendingEnabled = true;

    static SecondaryAnalyticsConfig Load();
};

// The second sink: a file in the player's folder, one JSON object a line. An event's parameters
// are one JSON object in the order of their first appearance, a repeated key holding its last
// value. It has no user properties. It writes nothing before it is activated, nor while sending
// is switched off.
class SecondaryAnalyticService final : public IAnalyticService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    void Activate(SecondaryAnalyticsConfig config);
    const std::optional<SecondaryAnalyticsConfig>& activation() const { return activation_; }

    void SendLoginEvent(const std::string&) override {
        Event("login", nlohmann::ordered_json::object());
    }
    void SendShareEvent(const std::string&) override {
        Event("share", nlohmann::ordered_json::object());
    }
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendPurchaseEvent(const std::string& itemName, const std::string& coupon,
                           std::int64_t value, std::int64_t tax, const std::string& transactionId,
                           const std::string& currency) override;
    void SendPurchaseEvent(std::int64_t value, std::int64_t tax,
                           const std::string& currency) override;
    void LogScreenView(const std::string&, const std::string&) override;
    void LogScreenView(const std::string&) override;
    void LogButtonClickEvent(const std::string& value) override {
        Event(value, nlohmann::ordered_json::object());
    }
    void LogEvent(const std::string& value) override {
        Event(value, nlohmann::ordered_json::object());
    }
    void LogInstallSource() override {}
    void SetPrimaryUserProperty(const std::string&, const std::string&) override;
    void TrackAdRevenue(double value, const std::string& adNetwork, const std::string& adUnit,
                        const std::string& adSource, AdType adType, const std::string& currency,
                        const std::string& precision) override;
    void TrackPurchaseRevenue(const AnalyticsValues&) override {
        throw NotImplemented("TrackPurchaseRevenue");
    }

    bool isDebug = false;

private:
    void Event(const std::string& name, const nlohmann::ordered_json& parameters);
    void Write(const nlohmann::ordered_json& line);

    std::optional<SecondaryAnalyticsConfig> activation_;
};

// Activates the second sink with the shipped settings, before the game's first frame.
struct SecondaryAnalyticsActivator {
    static void Activate(SecondaryAnalyticService& sink) {
        sink.Activate(SecondaryAnalyticsConfig::Load());
    }
};

// The analytics service that the game registers: every call goes to each sink in order, the
// server's first; the parameters of an event go back to the pool once all have it.
// Also where the ads report their revenue.
class ZiduAnalyticsService final : public Registered<IAnalyticService>,
                                   public Registered<IAdRevenueTracker>,
                                   public Singleton<ZiduAnalyticsService> {
public:
    explicit ZiduAnalyticsService(IAnalyticsBackend& backend);

    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SendLoginEvent(const std::string& loginMethod) override;
    void SendShareEvent(const std::string& content) override;
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsValues& values) override;
    void SendPurchaseEvent(const std::string& itemName, const std::string& coupon,
                           std::int64_t value, std::int64_t tax, const std::string& transactionId,
                           const std::string& currency) override;
    void SendPurchaseEvent(std::int64_t value, std::int64_t tax,
                           const std::string& currency) override;
    void LogScreenView(const std::string& screenClass, const std::string& screenName) override;
    void LogScreenView(const std::string& screenName) override;
    void LogButtonClickEvent(const std::string& value) override;
    void LogEvent(const std::string& value) override;
    void LogInstallSource() override;
    void SetPrimaryUserProperty(const std::string& key, const std::string& value) override;
    void TrackAdRevenue(double value, const std::string& adNetwork, const std::string& adUnit,
                        const std::string& adSource, AdType adType, const std::string& currency,
                        const std::string& precision) override;
    void TrackPurchaseRevenue(const AnalyticsValues& values) override;

    PrimaryAnalyticService primary;
    SecondaryAnalyticService secondaryAnalytics;

private:
    template <class Call>
    void ForEach(Call call) {
        for (IAnalyticService* service : services_) {
            call(*service);
        }
    }

    std::vector<IAnalyticService*> services_;
};

}  // namespace zidu
