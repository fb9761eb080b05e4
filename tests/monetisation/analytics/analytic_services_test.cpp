#include "monetisation/analytics/analytic_services.h"

#include <gmock/gmock.h>

#include "support/backend_fakes.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using nlohmann::json;

// The file sink alone, and the pool of parameters.
class AnalyticServicesTest : public EngineTest {
protected:
    std::vector<json> Lines() {
        std::vector<json> lines;
        std::istringstream stream(
            engine.dataFolder.Read(SecondaryAnalyticService::kFileName).value_or(""));
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(json::parse(line));
        }
        return lines;
    }

    ServiceRegistry registry;
    FakeAnalyticsBackend backend;
};

TEST_F(AnalyticServicesTest, TheFileKeepsAKeysFirstPlaceAndLastValueAndTheServerWaitsForASession) {
    backend.signedIn = false;
    ZiduAnalyticsService analytics(backend);
    analytics.SendAnalyticEvent("Empty", {});
    AnalyticsValues twice{AnalyticsKeyValue::Get("a", std::int64_t{1}),
                          AnalyticsKeyValue::Get("b", 2.5),
                          AnalyticsKeyValue::Get("a", std::string("last"))};
    // Counted once taken: earlier tests of this process may have left records in the pool.
    const size_t pooled = AnalyticsKeyValue::Pooled();
    analytics.SendAnalyticEvent("Twice", twice);
    analytics.SetPrimaryUserProperty("Coin", "5");
    analytics.TrackAdRevenue(0.25, "house", "unit", "source",
                             IAnalyticService::AdType::Interstitial, "USD", "estimated");
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (json{{"event", "Empty"}, {"parameters", json::object()}}));
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"a":"last","b":2.5})");
    EXPECT_EQ(lines[2]["adRevenue"]["adType"], "other");

    // The three records went back to the pool, and the next one taken is one of them.
    EXPECT_EQ(AnalyticsKeyValue::Pooled(), pooled + 3);
    AnalyticsKeyValue* again = AnalyticsKeyValue::Get("c", std::int64_t{3});
    EXPECT_EQ(AnalyticsKeyValue::Pooled(), pooled + 2);
    EXPECT_TRUE(again->IsLong());
    AnalyticsKeyValue::Release(again);

    // Without a session the server's sink has not passed its check and drops custom events.
    EXPECT_FALSE(analytics.primary.primaryInitialized);
    EXPECT_THROW(analytics.SendPurchaseEvent(1, 0, "IRR"), NotImplemented);
}

TEST_F(AnalyticServicesTest, TheFileIsActivatedWithTheShippedSettingsAndWritesOnlyWhileSending) {
    ZiduAnalyticsService analytics(backend);
    const auto& activation = analytics.secondaryAnalytics.activation();
    ASSERT_TRUE(activation.has_value());
    EXPECT_FALSE(activation->API_Key.empty());
    EXPECT_FALSE(activation->LocationTracking);
    EXPECT_EQ(activation->SessionTimeout, 10);

    SecondaryAnalyticService off;
    off.LogEvent("Before");
    SecondaryAnalyticsConfig config = *activation;
    config.DataSendingEnabled = false;
    off.Activate(config);
    off.LogEvent("Off");
    config.DataSendingEnabled = true;
    off.Activate(config);
    off.LogEvent("On");
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "On");
}

// What a frame reports goes to the server as one batch, each parameter under the name of its type
// and in its order, repeats kept; a property's value goes as its text.
TEST_F(AnalyticServicesTest, TheServerIsSentAFramesEventsAsOneBatchOfTypedParameters) {
    ZiduAnalyticsService analytics(backend);
    analytics.SendAnalyticEvent(
        "Twice", {AnalyticsKeyValue::Get("a", std::int64_t{1}), AnalyticsKeyValue::Get("b", 2.5),
                  AnalyticsKeyValue::Get("a", std::string("last"))});
    analytics.SetPrimaryUserProperty("Coin", "5");
    EXPECT_TRUE(backend.batches.empty());
    Step();
    ASSERT_EQ(backend.batches.size(), 1u);
    const auto& batch = backend.batches[0];
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0].kind, "event");
    EXPECT_EQ(batch[0].parameters.text,
              R"([{"key":"a","long":1},{"double":2.5,"key":"b"},{"key":"a","string":"last"}])");
    EXPECT_EQ(batch[1].kind, "property");
    EXPECT_EQ(batch[1].parameters.text, R"("5")");

    // A batch that the server does not take is dropped, and the next frame's still goes.
    backend.failure = BackendError{"lost"};
    analytics.LogEvent("Dropped");
    Step();
    backend.failure.reset();
    analytics.LogEvent("Sent");
    Step();
    ASSERT_EQ(backend.batches.size(), 2u);
    EXPECT_EQ(backend.batches[1][0].name, "Sent");
    EXPECT_EQ(backend.batches[1][0].parameters.text, "[]");
}

// The server's sink passes its check once the game has a session. Custom events before that are
// lost to it, while its user properties wait; the file has them all.
TEST_F(AnalyticServicesTest, TheServerLosesTheEventsBeforeItsCheckAndKeepsTheProperties) {
    backend.signedIn = false;
    ZiduAnalyticsService analytics(backend);
    analytics.SendAnalyticEvent("Early", {});
    analytics.SendLoginEvent("device");
    analytics.SetPrimaryUserProperty("Early", "1");
    Step(3);
    EXPECT_TRUE(backend.batches.empty());

    backend.SignIn();
    Step();
    EXPECT_TRUE(analytics.primary.primaryInitialized);
    analytics.SendAnalyticEvent("Late", {});
    Step();
    std::vector<std::string> sent;
    for (const auto& batch : backend.batches) {
        for (const api::AnalyticsEvent& event : batch) {
            sent.push_back(event.kind + " " + event.name);
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"property Early", "event Late"}));
    std::vector<std::string> written;
    for (const json& line : Lines()) {
        written.push_back(line["event"]);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"Early", "login", "Late"}));
}

// The events that the server already stores name the ad formats so, misspellings and all: a new
// spelling would split every report in two.
TEST(AdTypeNameTest, TheAdFormatsKeepTheNamesThatStoredEventsCarry) {
    using AdType = IAnalyticService::AdType;
    const std::pair<AdType, std::string_view> names[] = {
        {AdType::Banner, "Banner"},
        {AdType::Rewarded, "Rewarded"},
        {AdType::Interstitial, "Interstisial"},
        {AdType::RewardedInterstitial, "RewardedIntersitisal"},
        {AdType::AppOpen, "AppOpen"},
    };
    for (const auto& [type, name] : names) {
        EXPECT_EQ(AdTypeName(type), name);
    }
}

}  // namespace
}  // namespace zidu
