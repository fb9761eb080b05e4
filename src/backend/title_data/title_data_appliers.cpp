/*
 * Turns entries of the title data into room settings, core components and service calls. Most
 * functions go through `Read`, which finds the key, parses the text and logs a failure; they write
 * only after a value has come back, so earlier state survives a bad one. The functions do not
 * depend on each other's results. Values are replaced on a new arrival, except prize rows, which
 * are added.
 */
#include "backend/title_data/title_data_appliers.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/log.h"
#include "platform/rooms/online/room_server_settings.h"
#include "shell/components/title_data.h"
#include "shell/contexts.h"
#include "shell/services/exchange_rate_service.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

// Null stands for both an absent and an empty value. The pointer leads into the map, so it is good
// only while that entry stays.
const std::string* ValueOf(const TitleDataMap& values, std::string_view key) {
    const auto found = values.find(std::string(key));
    return found == values.end() || found->second.empty() ? nullptr : &found->second;
}

// `parse` must return an optional, whose type becomes the result. An absent value and an
// unreadable one both come back empty, but only the second is logged.
template <class Parse>
auto Read(const TitleDataMap& values, std::string_view key, Parse parse)
    -> decltype(parse(std::string_view())) {
    const std::string* text = ValueOf(values, key);
    if (text == nullptr) {
        return std::nullopt;
    }
    auto value = parse(*text);
    if (!value) {
        Log::Warning("The title data's \"{}\" does not read, and is left unapplied", key);
    }
    return value;
}

CoreContext& Core() { return Contexts::SharedInstance().core; }

// The protocol that the setting names, in any letter case: "tcp", "udp" or "websocket"; anything
// else is a secure WebSocket.
RoomProtocol ProtocolNamed(std::string name) {
    // The letter is taken as unsigned because `std::tolower` is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    if (name == "tcp") {
        return RoomProtocol::Tcp;
    }
    if (name == "udp") {
        return RoomProtocol::Udp;
    }
    // An empty name, as when the setting has no "protocol", also ends here as a secure WebSocket.
    return name == "websocket" ? RoomProtocol::WebSocket : RoomProtocol::SecureWebSocket;
}

}  // namespace

void UpdateRoomServerSetting(const TitleDataMap& values) {
    const auto schema =
        Read(values, BackendTitleDataKey::RoomServerSetting, ParseRoomServerSetting);
    if (!schema) {
        return;
    }
    RoomServerSettings& settings = RoomServerSettings::instance();
    settings.useNameServer = schema->useCloud;
    // The two branches leave different things behind: the cloud one clears server and port, the
    // other keeps the old `appId`. For example, {"useCloud": true, "appId": "a1"} gives an empty
    // server, port 0 and "a1".
    if (schema->useCloud) {
        settings.appId = schema->appId;
        settings.server.clear();
        settings.port = 0;
    } else {
        settings.server = schema->serverAddress;
        settings.port = schema->port;
    }
    settings.protocol = ProtocolNamed(schema->protocol);
    // Asked after the writes because the settings themselves judge the new values.
    if (!settings.useNameServer && !settings.Redirection()) {
        Log::Warning("The rooms stay where they were: \"{}\" on {} is not a WebSocket server",
                     schema->serverAddress, schema->protocol);
    }
}

void UpdateDollarExchangeRate(const TitleDataMap& values) {
    const auto rate = Read(values, BackendTitleDataKey::DollarExchangeRate, ParseTitleDataInteger);
    if (!rate) {
        return;
    }
    // The component is set even when no exchange rate service is found; the service is told only
    // if it is there.
    Core().Replace<DollarExchangeRate>(*rate);
    if (auto* rates = ZiduApp::Services().Get<IExchangeRateService>()) {
        rates->UpdateUSDToIRRExchangeRate(*rate);
    }
}

void UpdateVerifyPurchaseWithServer(const TitleDataMap& values) {
    if (const auto data = Read(values, BackendTitleDataKey::VerifyPurchaseWithServerAddress,
                               ParseVerifyPurchase)) {
        // All three members are written together, so a member missing from the text takes its
        // default, not its previous value.
        Core().Replace<VerifyPurchaseWithServer>(data->isEnable, data->serverAddress, data->port);
    }
}

void CreateMarketPurchaseFee(const TitleDataMap& values) {
    if (auto fees = Read(values, BackendTitleDataKey::MarketPurchaseFee, ParseMarketPurchaseFee)) {
        Core().Replace<MarketPurchaseFee>(std::move(*fees));
    }
}

void CreateBannerSetting(const TitleDataMap& values) {
    // The text is passed on unparsed, so a malformed banner is not noticed or logged here.
    if (const std::string* banner = ValueOf(values, BackendTitleDataKey::BannerSetting)) {
        Core().Replace<BannerSetting>(*banner);
    }
}

void CreatePrizeTable(const TitleDataMap& values) {
    const auto table = Read(values, BackendTitleDataKey::WinnerCoinWeekly, ParsePrizeTable);
    if (!table) {
        return;
    }
    // The table has parsed whole by now, so a bad row means no entities at all. Each good row
    // becomes its own entity under the key's name: two rows make two entities.
    for (const PrizeContentRecord& row : table->prizeContent) {
        Core()
            .Create<PrizeContent>(std::string(BackendTitleDataKey::WinnerCoinWeekly))
            .Add<RankFrom>(row.from)
            .Add<RankTo>(row.to)
            .Add<RankItemPrize>(row.itemName);
    }
}

}  // namespace zidu
