#include <algorithm>
#include <cctype>

#include "backend/dovrek_nakama_service.h"
#include "backend/title_data/title_data_values.h"
#include "backend/title_data_features.h"
#include "platform/rooms/online/room_server_settings.h"
#include "services/market/build_info_utility.h"
#include "shell/components/backend.h"
#include "shell/components/title_data.h"
#include "shell/disable_game_object_service.h"
#include "shell/dovrek_app.h"
#include "shell/services/exchange_rate_service.h"

namespace zidu {
namespace {

// The client's map, once it has one. It comes once a run, if ever; nothing here gives up on it.
Task WaitForTitleData(CoreContext& core) {
    co_await Until([] {
        const DovrekNakamaService* service = DovrekNakamaService::TryInstance();
        return service != nullptr && service->titleData.has_value();
    });
    CoreEntity backend = core.Holder<Nakama>();
    if (!backend) {
        backend = core.Set<Nakama>();
    }
    backend.Replace<NakamaTitleData>(*DovrekNakamaService::instance().titleData);
}

struct InitlizeNakamaTitleDataSystem : System {
    void Initialize() { engine.detached.Run(WaitForTitleData(core)); }
};

// Each applies one key of the title data, once for each time the map arrives. An empty value is
// no setting; one that does not read is logged and changes nothing.
struct TitleDataSystem : ReactiveSystem<Added<NakamaTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<NakamaTitleData>(); }

    // The key's value when it holds one.
    const std::string* ValueOf(std::string_view key) {
        const TitleDataMap& values = core.Get<NakamaTitleData>().values;
        const auto found = values.find(std::string(key));
        return found == values.end() || found->second.empty() ? nullptr : &found->second;
    }

    template <class Value>
    static std::optional<Value> Refused(std::string_view key) {
        Log::Warning("The title data's \"{}\" does not read, and is left unapplied", key);
        return std::nullopt;
    }

    template <class Parse>
    auto Read(std::string_view key, Parse parse) -> decltype(parse(std::string_view())) {
        const std::string* text = ValueOf(key);
        if (text == nullptr) {
            return std::nullopt;
        }
        auto value = parse(*text);
        return value ? value : Refused<typename decltype(value)::value_type>(key);
    }
};

RoomProtocol ProtocolNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    if (name == "tcp") {
        return RoomProtocol::Tcp;
    }
    if (name == "udp") {
        return RoomProtocol::Udp;
    }
    return name == "websocket" ? RoomProtocol::WebSocket : RoomProtocol::SecureWebSocket;
}

struct UpdatePhotonSettingWithNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        const auto schema = Read(NakamaTitleDataKey::PhotonSetting, ParsePhotonSetting);
        if (!schema) {
            return;
        }
        RoomServerSettings& settings = RoomServerSettings::instance();
        settings.useNameServer = schema->useCloud;
        if (schema->useCloud) {
            settings.appId = schema->appId;
            settings.server.clear();
            settings.port = 0;
        } else {
            settings.server = schema->serverAddress;
            settings.port = schema->port;
        }
        settings.protocol = ProtocolNamed(schema->protocol);
        if (!settings.useNameServer && !settings.Redirection()) {
            Log::Warning("The rooms stay where they were: \"{}\" on {} is not a WebSocket server",
                         schema->serverAddress, schema->protocol);
        }
    }
};

struct UpdateDollarExchangeRateNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        const auto rate = Read(NakamaTitleDataKey::DollarExchangeRate, ParseTitleDataInteger);
        if (!rate) {
            return;
        }
        core.Replace<DollarExchangeRate>(*rate);
        if (auto* rates = DovrekApp::Services().Get<IExchangeRateService>()) {
            rates->UpdateUSDToIRRExchangeRate(*rate);
        }
    }
};

struct UpdateVerifyPurchaseWithServerNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        if (const auto data =
                Read(NakamaTitleDataKey::VerifyPurchaseWithServerAddress, ParseVerifyPurchase)) {
            core.Replace<VerifyPurchaseWithServer>(data->isEnable, data->serverAddress, data->port);
        }
    }
};

struct CreateMarketPurchaseFeeNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        if (auto fees = Read(NakamaTitleDataKey::MarketPurchaseFee, ParseMarketPurchaseFee)) {
            core.Replace<MarketPurchaseFee>(std::move(*fees));
        }
    }
};

struct CreateBannerSettingNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        if (const std::string* banner = ValueOf(NakamaTitleDataKey::BannerSetting)) {
            core.Replace<BannerSetting>(*banner);
        }
    }
};

// Rows of an earlier arrival stay.
struct CreatePrizeTableNakamaTitleDataSystem : TitleDataSystem {
    void Execute(Batch) {
        const auto table = Read(NakamaTitleDataKey::WinnerCoinWeekly, ParsePrizeTable);
        if (!table) {
            return;
        }
        for (const PrizeContentRecord& row : table->PrizeContent) {
            core.Create<PrizeContent>(std::string(NakamaTitleDataKey::WinnerCoinWeekly))
                .Add<RankFrom>(row.From)
                .Add<RankTo>(row.To)
                .Add<RankItemPrize>(row.ItemName);
        }
    }
};

// The server closes the online game to one build by naming its version; every other build keeps
// the button.
struct EnableonlinebtnSystem : TitleDataSystem {
    static constexpr std::string_view kOnlineGame = "OnlineGame";

    void Execute(Batch) {
        const auto online = Read(kOnlineGame, ParseOnlineGame);
        if (!online) {
            return;
        }
        const BuildInfo* build = BuildInfoUtility::Instance();
        auto& switches = DisableGameObjectService::instance();
        if (!online->isEnable && build != nullptr && online->version == build->Version) {
            switches.DisableGameobject(DisableNames::OnlineBtn);
        } else {
            switches.EnableGameobject(DisableNames::OnlineBtn);
        }
    }
};

}  // namespace

Feature NakamaTitleDataFeature() {
    return Feature::Of<InitlizeNakamaTitleDataSystem, UpdatePhotonSettingWithNakamaTitleDataSystem,
                       UpdateDollarExchangeRateNakamaTitleDataSystem,
                       UpdateVerifyPurchaseWithServerNakamaTitleDataSystem,
                       CreateMarketPurchaseFeeNakamaTitleDataSystem,
                       CreateBannerSettingNakamaTitleDataSystem,
                       CreatePrizeTableNakamaTitleDataSystem>();
}

Feature LateZiduNakamaFeature() { return Feature::Of<EnableonlinebtnSystem>(); }

}  // namespace zidu
