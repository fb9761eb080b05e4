/*
 * Turns a configuration into an ordered list of house-ad templates and shows them one at a time,
 * moving on when one is closed. Each configuration goes through SetPriority, which rebuilds the
 * list, and then SetHouseAdToAdNetwork, which tells the ad controller about this service. ShowAd
 * fills shown_ and ClickCloseAd empties it; both then raise onShownChanged for the view. The
 * constructor already reaches for the ad controller, so that has to exist first.
 */
#include "monetisation/ads/house_ad_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/market/market_intent.h"
#include "shell/config/package_config.h"
#include "shell/services/analytics_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The member names are the JSON keys, so renaming a member changes what is read; a missing key
// keeps the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketLink, market, url)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, gameName, marketLinks)
// The games in order are under the key that the asset was shipped with, "prioritys".
void to_json(nlohmann::json& json, const HouseAdServerData& data) {
    json = {{"isEnable", data.isEnable},
            {"isPlayForRewardedToo", data.isPlayForRewardedToo},
            {"prioritys", data.priorities},
            {"closebtnDelay", data.closebtnDelay}};
}
void from_json(const nlohmann::json& json, HouseAdServerData& data) {
    // SetConfig reads into a fresh object, so a missing key gives the struct's default and not the
    // value in force: {"isEnable": true} alone leaves no games and so no templates. A value of the
    // wrong type throws.
    data.isEnable = json.value("isEnable", data.isEnable);
    data.isPlayForRewardedToo = json.value("isPlayForRewardedToo", data.isPlayForRewardedToo);
    data.priorities = json.value("prioritys", data.priorities);
    data.closebtnDelay = json.value("closebtnDelay", data.closebtnDelay);
}
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HouseAdDataTemplate, name, picture, title)

namespace {

// A house ad goes on whatever its report meets.
void Report(const std::string& event, const std::string& gameName) {
    auto* analytics = ZiduApp::Services().Get<IAnalyticService>();
    if (analytics == nullptr) {
        return;
    }
    // Both callers report first; an exception let through here would keep the ad from showing or
    // its link from opening.
    try {
        analytics->SendAnalyticEvent(event, {AnalyticsKeyValue::Get("gameName", gameName)});
    } catch (const std::exception& error) {
        Log::Error("{} was not reported: {}", event, error.what());
    }
}

struct ShippedHouseAds {
    HouseAdServerData serverData;
    std::vector<HouseAdDataTemplate> houseAdDataTemplates;
};
void from_json(const nlohmann::json& json, ShippedHouseAds& shipped) {
    // Unlike the operator's configuration, the shipped asset must hold both keys: at() throws on a
    // missing one.
    json.at("serverData").get_to(shipped.serverData);
    json.at("houseAdDataPrefabs").get_to(shipped.houseAdDataTemplates);
}

}  // namespace

std::string GameData::GetMarketUrl(std::string_view market) const {
    for (const auto& link : marketLinks) {
        if (link.market == market) {
            return link.url;
        }
    }
    return marketLinks.empty() ? std::string() : marketLinks.front().url;
}

HouseAdService::Options HouseAdService::Shipped() {
    auto shipped = ConfigAssets::Load<ShippedHouseAds>("HouseAds");
    return {std::move(shipped.serverData), std::move(shipped.houseAdDataTemplates)};
}

HouseAdService::HouseAdService(Options options, std::shared_ptr<UrlOpener> urlOpener)
    : serverData_(std::move(options.serverData)),
      shipped_(std::move(options.houseAdDataTemplates)),
      urlOpener_(std::move(urlOpener)) {
    // A configuration saved by TakeConfig replaces the shipped one set above, which stays in force
    // if the saved text does not parse.
    auto& preferences = Engine::Current().preferences;
    if (preferences.HasKey(legacyKey)) {
        SetConfig(preferences.GetString(legacyKey));
    } else {
        SetConfig();
    }
}

void HouseAdService::SetConfig(std::string_view json) {
    try {
        serverData_ = nlohmann::json::parse(json).get<HouseAdServerData>();
    } catch (const std::exception& error) {
        Log::Warning("The house ads' configuration does not parse: {}", error.what());
    }
    // Runs after a failed parse too: in the constructor, this is what first fills templates_.
    SetConfig();
}

void HouseAdService::SetConfig() {
    SetPriority();
    SetHouseAdToAdNetwork();
}

void HouseAdService::TakeConfig(const std::string& json) {
    Engine::Current().preferences.SetString(legacyKey, json);
    SetConfig(json);
}

void HouseAdService::LogAsTitleData() const {
    Log::Info("{}: {}", legacyKey.text(), nlohmann::json(serverData_).dump());
}

// A template's rank is the index of the first game with its name. With games B, A and shipped
// templates A, B, C the ranks are 1, 0 and 2; C equals the count and is dropped, which leaves B,
// A.
void HouseAdService::SetPriority() {
    const auto& games = serverData_.priorities;
    const auto rank = [&](const HouseAdDataTemplate& itemTemplate) {
        return std::find_if(
                   games.begin(), games.end(),
                   [&](const GameData& game) { return game.gameName == itemTemplate.name; }) -
               games.begin();
    };
    const auto count = static_cast<std::ptrdiff_t>(games.size());
    templates_ = shipped_;
    std::erase_if(templates_, [&](const HouseAdDataTemplate& itemTemplate) {
        return rank(itemTemplate) == count;
    });
    std::stable_sort(templates_.begin(), templates_.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // Keeps the index valid for a shorter list: index 2 with two templates left goes back to 0.
    if (currentAdIndex_ >= static_cast<int>(templates_.size())) {
        currentAdIndex_ = 0;
    }
}

void HouseAdService::SetHouseAdToAdNetwork() {
    auto& ads = Service<IAdController>();
    if (serverData_.isEnable) {
        ads.AddHouseAdToFailOfInterstitial(this);
        ads.AddHouseAdToFailOfRewarded(serverData_.isPlayForRewardedToo ? this : nullptr);
    } else {
        ads.AddHouseAdToFailOfInterstitial(nullptr);
    }
}

void HouseAdService::ShowAd(AdCallback onClosed) {
    // The chain that ends here waits for a close.
    if (templates_.empty()) {
        Log::Warning("No house ad to show");
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // SetPriority kept only templates that have a game of the same name, so the search below finds
    // one.
    const HouseAdDataTemplate& itemTemplate = templates_.at(currentAdIndex_);
    // The game of the template's own name: a configured game without a template shifts no other
    // game's link onto it.
    const GameData& game =
        *std::find_if(serverData_.priorities.begin(), serverData_.priorities.end(),
                      [&](const GameData& each) { return each.gameName == itemTemplate.name; });
    Report("Cross-Promotion-Impression", itemTemplate.name);
    const auto delay = std::chrono::round<UtcTime::duration>(Seconds(serverData_.closebtnDelay));
    // Holds its own copies of the game and the template, so a configuration that arrives meanwhile
    // does not change the ad on the screen.
    shown_ = std::make_unique<ShownHouseAd>(ShownHouseAd{
        game, itemTemplate, Engine::Current().clock.UtcNow() + delay, std::move(onClosed)});
    onShownChanged.Raise();
}

bool HouseAdService::CloseButtonShown() const {
    return shown_ && Engine::Current().clock.UtcNow() >= shown_->closeButtonAt;
}

void HouseAdService::ClickCloseAd() {
    if (!CloseButtonShown()) {
        return;
    }
    // Taken out before anything else runs, so listeners see no ad and a callback that shows the
    // next one fills an empty shown_. The index moves on first for the same reason: three
    // templates go 0, 1, 2, 0.
    const auto closed = std::move(shown_);
    currentAdIndex_ = (currentAdIndex_ + 1) % static_cast<int>(templates_.size());
    onShownChanged.Raise();
    if (closed->onAdPlayed) {
        closed->onAdPlayed();
    }
}

void HouseAdService::OpenUrl() {
    if (!shown_) {
        return;
    }
    Report("Cross-Promotion-Click", shown_->game.gameName);
    // The ad stays up after the tap; ClickCloseAd is what ends it.
    const std::string url = shown_->game.GetMarketUrl(MarketIntentFactory::GetMarketAffiliation());
    if (!url.empty() && !urlOpener_->Open(url)) {
        Log::Warning("Nothing opened the house ad's link");
    }
}

}  // namespace zidu
