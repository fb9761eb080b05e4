/*
 * Runs the house ad service beside an ad network whose four units all answer with an error, so
 * that a house ad is the one thing left to end a chain. Make stores a JSON configuration and
 * builds the service from it; the tests then show, click and close ads and read the results from
 * Shown, the opener's list and the recorded analytics. Make has to come first, since Close and
 * ChainsEndingWithHouseAds dereference the service. Time for the close button comes from
 * wallClock, which the tests move by hand.
 */
#include "monetisation/ads/house_ad_service.h"

#include "monetisation/ads/ads_fixture.h"
#include "monetisation/analytics/recording_analytics.h"

namespace zidu {
namespace {

using Answer = ads::UnitBehaviour::Answer;

struct RecordingOpener : UrlOpener {
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class HouseAdTest : public AdsTest {
protected:
    HouseAdTest() {
        // The answers are set before Start, so that no load begun by it can meet a unit that still
        // has an ad.
        for (const auto& unit :
             {kRewardedUnit, kInterstitialUnit, kRewardedInterstitialUnit, kAppOpenUnit}) {
            Answer(unit, Answer::Error);
        }
        Start();
    }

    HouseAdService& Make(std::string_view config) {
        HouseAdService::Options options;
        // Kite stands before chess here and after it in kThreeGames, so the order that the tests
        // see can come only from the configuration.
        options.houseAdDataTemplates = {{"kite", "houseads/badbadak", "housead.badbadak"},
                                        {"chess", "houseads/mahtab_chess", "housead.mahtab_chess"},
                                        {"tea", "houseads/chaikhaneh", "housead.chaikhaneh"}};
        // The service is handed no configuration directly: it has to be in the preferences before
        // the constructor runs. A second call would destroy the first service and leave earlier
        // references to it dangling.
        engine.preferences.SetString(HouseAdService::legacyKey, config);
        return service.emplace(std::move(options), opener);
    }

    // Which load-and-show chains end with a house ad when the network has nothing.
    std::pair<bool, bool> ChainsEndingWithHouseAds() {
        controller->RequestInterstitialOrAppOpen(nullptr, nullptr, false);
        Step(4);
        const bool interstitial = service->Shown() != nullptr;
        // An ad left open would still be in Shown after the second chain and count as that chain's
        // own.
        Close();
        controller->RequestRewardedOrRewardedInterstitialOrInterstitialOrAppOpen(nullptr, nullptr,
                                                                                 false);
        // Four formats have to fail in turn here against two above, hence 6 steps instead of 4.
        Step(6);
        const bool rewarded = service->Shown() != nullptr;
        Close();
        return {interstitial, rewarded};
    }

    void Close() {
        if (service->Shown() != nullptr) {
            // A minute is well past the 3 seconds of kThreeGames, so the click is not ignored as
            // too early.
            wallClock->Advance(1min);
            service->ClickCloseAd();
        }
    }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::optional<HouseAdService> service;
};

// Chess lists its build's store second, cards has no template in Make, and kite has a link to
// another store only: one game for each way that a choice can go.
constexpr std::string_view kThreeGames = R"({
    "isEnable": true, "isPlayForRewardedToo": false, "closebtnDelay": 3,
    "prioritys": [
        {"gameName": "chess", "marketLinks": [{"market": "BAZAAR", "url": "https://b/chess"},
                                               {"market": "MYKETT", "url": "https://m/chess"}]},
        {"gameName": "cards", "marketLinks": [{"market": "MYKETT", "url": "https://m/cards"}]},
        {"gameName": "kite", "marketLinks": [{"market": "BAZAAR", "url": "https://b/kite"}]}
    ]})";

TEST_F(HouseAdTest, OnlyGamesWithATemplateAreShownInTheConfigurationsOrderRoundAndRound) {
    HouseAdService& houseAds = Make(kThreeGames);
    std::vector<std::string> names;
    for (const auto& itemTemplate : houseAds.houseAdDataTemplates()) {
        names.push_back(itemTemplate.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"chess", "kite"}));

    std::vector<std::string> shown;
    int closed = 0;
    // Three rounds over two games, so the third has to wrap round to chess.
    for (int round = 0; round < 3; ++round) {
        houseAds.ShowAd([&] { ++closed; });
        shown.push_back(houseAds.Shown()->itemTemplate.name);
        houseAds.OpenUrl();
        Close();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"chess", "kite", "chess"}));
    EXPECT_EQ(closed, 3);
    // A game without a link to the build's store opens its first one.
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{"https://m/chess", "https://b/kite", "https://m/chess"}));
}

TEST_F(HouseAdTest, TheCloseButtonWaitsForRealTimeNotFrames) {
    HouseAdService& houseAds = Make(kThreeGames);
    int closed = 0;
    houseAds.ShowAd([&] { ++closed; });
    engine.RunFrame(10s);  // frame time alone
    // This click comes too early and must leave the ad open, although 10 seconds of frames have
    // run.
    houseAds.ClickCloseAd();
    EXPECT_FALSE(houseAds.CloseButtonShown());
    // Exactly the configured delay: the button is due at 3 seconds, not after them.
    wallClock->Advance(3s);
    EXPECT_TRUE(houseAds.CloseButtonShown());
    houseAds.ClickCloseAd();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(houseAds.Shown(), nullptr);
}

TEST_F(HouseAdTest, ImpressionsAndClicksAreReportedAndAFailedReportStopsNothing) {
    HouseAdService& houseAds = Make(kThreeGames);
    RecordingAnalytics analytics;
    // The first pass shows chess with working reports, the second kite with failing ones. The
    // recorder keeps a line before it throws, so all four are expected below.
    for (const bool throws : {false, true}) {
        analytics.throws = throws;
        houseAds.ShowAd(nullptr);
        ASSERT_NE(houseAds.Shown(), nullptr);
        houseAds.OpenUrl();
        Close();
    }
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{
                                  R"(Cross-Promotion-Impression gameName="chess")",
                                  R"(Cross-Promotion-Click gameName="chess")",
                                  R"(Cross-Promotion-Impression gameName="kite")",
                                  R"(Cross-Promotion-Click gameName="kite")",
                              }));
    EXPECT_EQ(opener->opened.size(), 2U);
    // One for the impression and one for the click of the second pass; the two opened links show
    // that the failed click report did not hold back its link.
    EXPECT_EQ(TakeLogged("was not reported"), 2);
}

TEST_F(HouseAdTest, TheConfigurationChoosesWhichChainsEndWithAHouseAd) {
    Make(kThreeGames);
    EXPECT_EQ(ChainsEndingWithHouseAds(), std::pair(true, false));
    service->SetConfig(R"({"isEnable": true, "isPlayForRewardedToo": true,
                           "prioritys": [{"gameName": "tea", "marketLinks": []}]})");
    EXPECT_EQ(ChainsEndingWithHouseAds(), std::pair(true, true));

    service->SetConfig("{not json");
    EXPECT_EQ(TakeLogged("does not parse"), 1);
    // The one entry is tea from the configuration before: text that does not parse replaces
    // nothing.
    EXPECT_EQ(service->serverData().priorities.size(), 1U);
}

}  // namespace
}  // namespace zidu
