// The ads on the test network: the consent form, a rewarded ad, an interstitial, an app-open ad
// and the house ad that ends a chain which the network leaves empty.
#include "platform/ads/mobile_ads.h"
#include "platform/ui/localization.h"
#include "screens/visits.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu::screens {
namespace {

// Until the full-screen ad may be closed.
void AwaitClose(Visit& visit) {
    if (!visit.simulation.RunUntil([&] { return visit.player.Shows("AdOverlay.close"); }, 30s)) {
        throw std::runtime_error("The ad could not be closed");
    }
}

void SetAnswer(Visit& visit, ads::UnitBehaviour::Answer answer) {
    const Engine::Scope scope(visit.player.engine());
    ads::MobileAds::instance().settings.otherUnits.answer = answer;
}

}  // namespace

VisitKind AdsVisit() {
    return {
        "ads",
        {
            // The form covers the game, settings and all: the language is the one chosen before.
            {"consent",
             [](Visit& visit) {
                 visit.player.options.ads.isAdEnable = true;
                 visit.player.options.ads.isPreloading = true;
                 visit.player.Launch();
                 visit.Wait(1s);
                 {
                     const Engine::Scope scope(visit.player.engine());
                     Localization::instance().Select(visit.language);
                 }
                 visit.Await("ConsentForm");
             }},
            {"ad_app_open",
             [](Visit& visit) {
                 visit.Tap("ConsentForm.agree");
                 visit.Wait(2s);  // the first ads load
                 visit.player.Pause();
                 visit.Wait(1s);
                 visit.player.Resume();
                 visit.Await("AdOverlay", 5s, 1s);
             }},
            // From here on the network fills nothing more: what it has loaded still shows.
            {"ad_interstitial",
             [](Visit& visit) {
                 SetAnswer(visit, ads::UnitBehaviour::Answer::Error);
                 AwaitClose(visit);
                 visit.Tap("AdOverlay.close");
                 visit.person.StartMatch(0);
                 visit.person.PlayUntil([&] { return visit.player.Shows("Result.menu"); });
                 visit.Wait(1s);
                 visit.Tap("Result.menu");
                 visit.Await("AdOverlay", 5s, 1s);
             }},
            // The chain that the network leaves empty ends with our own ad.
            {"house_ad",
             [](Visit& visit) {
                 AwaitClose(visit);
                 visit.Tap("AdOverlay.close");
                 visit.Wait(2s);
                 const Engine::Scope scope(visit.player.engine());
                 Service<IAdController>().RequestInterstitialOrAppOpen([] {}, nullptr, false);
                 visit.Await("HouseAd", 10s, 1s);
             }},
            // The rewarded ad loaded at the start.
            {"ad_rewarded",
             [](Visit& visit) {
                 if (!visit.simulation.RunUntil([&] { return visit.player.Shows("HouseAd.close"); },
                                                30s)) {
                     throw std::runtime_error("The house ad could not be closed");
                 }
                 visit.Tap("HouseAd.close");
                 visit.Tap("MainMenu.playOnline");
                 visit.Wait(0.3s);
                 visit.Tap(QString("Map.%1").arg(MapIds(visit.player, true).front()));
                 visit.Tap("Booster.trophy.buy");
                 visit.Tap("BeforeGameTrophy.ad");
                 visit.Await("AdOverlay", 5s, 1s);
             }},
            {"ad_rewarded_earned", AwaitClose},
        }};
}

}  // namespace zidu::screens
