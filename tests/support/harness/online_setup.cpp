/*
 * Prepares a client for online tests by changing its assets, its options or its running game. The
 * first two functions set what the next start reads, while the last needs an engine that is
 * already running.
 */
#include "support/harness/online_setup.h"

#include <QUrl>

#include "shell/catalog_keys.h"
#include "shell/services/economy_services.h"
#include "support/harness/client.h"

namespace zidu {

void UseHalalMode(Client& client) {
    constexpr std::string_view kConfig = "config/ZiduConfig.json";
    // Changes one key of the real config and overrides the whole file, so every other setting
    // stays as it is.
    auto config = nlohmann::json::parse(Assets().Read(kConfig).value());
    config["isFullOnlinePossible"] = false;
    client.OverrideAsset(kConfig, config.dump());
}

void SignInTo(Client& client, const QUrl& server) {
    client.options.backend.autoAuthenticated = true;
    // Only the port comes from `server`; the scheme and the loopback host are fixed.
    client.options.backend.backendConfig.productionBackendSetting = {.scheme = "http",
                                                                     .serverAddress = "127.0.0.1",
                                                                     .port = server.port(),
                                                                     .serverKey = "defaultkey"};
}

void GiveCoinsForAnyMap(Client& client) {
    // The services are reached without naming a client, so the scope selects whose engine they
    // belong to.
    const Engine::Scope scope(client.engine());
    EconomyServices::CurrencyService().SetCurrencyBalance(CatalogKeys::Currencies::coin,
                                                          10'000'000);
}

}  // namespace zidu
