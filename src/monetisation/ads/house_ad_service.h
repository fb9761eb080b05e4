#pragma once

#include <QQmlComponent>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/url_opener.h"
#include "platform/engine/owner.h"
#include "platform/engine/preferences.h"
#include "platform/engine/singleton.h"
#include "shell/contexts.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu {

struct MarketLink {
    std::string market;  // one of the market names; "defualt" is any
    std::string url;
};

struct GameData {
    std::string gameName;
    std::vector<MarketLink> marketLinks;

    // The link for the market, else the first link; empty when it has none.
    std::string GetMarketUrl(std::string_view market) const;
};

// The house ads' configuration, as the operator sends it.
struct HouseAdServerData {
    bool isEnable = false;
    bool isPlayForRewardedToo = false;
    std::vector<GameData> priorities;  // highest first
    float closebtnDelay = 0;           // seconds of real time
};

// The template of one promoted game's house ad: its picture and its title's text id.
struct HouseAdDataTemplate {
    std::string name;
    std::string picture;
    std::string title;
};

// The house ad on the screen, for its view.
struct ShownHouseAd {
    GameData game;
    HouseAdDataTemplate itemTemplate;
    UtcTime closeButtonAt{};
    AdCallback onAdPlayed;
};

// Cross-promotes our other games at the end of the ad controller's load-and-show chains.
class HouseAdService final : public Singleton<HouseAdService>,
                             public Registered<IHouseAdService>,
                             public Owner {
public:
    static inline const PreferenceKey legacyKey{"HouseAdData"};

    struct Options {
        HouseAdServerData serverData;
        std::vector<HouseAdDataTemplate> houseAdDataTemplates;
    };
    // The configuration and the templates that the game ships.
    static Options Shipped();

    HouseAdService(Options options, std::shared_ptr<UrlOpener> urlOpener);

    void ShowAd(AdCallback onClosed) override;
    // A configuration that does not parse is logged and leaves the one in force.
    void SetConfig(std::string_view json);
    void SetConfig();
    void TakeConfig(const std::string& json) override;
    // Logs the configuration in force as the title data row that would send it to the game.
    void LogAsTitleData() const;

    // What the house-ad view shows and taps.
    const ShownHouseAd* Shown() const { return shown_.get(); }
    bool CloseButtonShown() const;
    void ClickCloseAd();
    void OpenUrl();
    Event<> onShownChanged;

    const HouseAdServerData& serverData() const { return serverData_; }
    const std::vector<HouseAdDataTemplate>& houseAdDataTemplates() const { return templates_; }
    int currentAdIndex() const { return currentAdIndex_; }

private:
    void SetPriority();
    void SetHouseAdToAdNetwork();

    HouseAdServerData serverData_;
    // Every template that the game ships, and those of the configuration in its order: a game
    // left out of one configuration can come back in the next.
    const std::vector<HouseAdDataTemplate> shipped_;
    std::vector<HouseAdDataTemplate> templates_;
    std::shared_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<ShownHouseAd> shown_;
    int currentAdIndex_ = 0;
};

}  // namespace zidu
