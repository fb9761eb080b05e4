#pragma once

#include <memory>
#include <vector>

#include "backend/game_backend.h"
#include "monetisation/ads/ads_controller.h"
#include "platform/ads/mobile_ads.h"
#include "platform/audio/mixer.h"
#include "platform/devices/notifier.h"
#include "platform/devices/reachability_probe.h"
#include "platform/devices/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/rooms/local_room.h"
#include "platform/rooms/online/room_transport.h"
#include "shell/services/accounts.h"
#include "shell/services/boards.h"
#include "shell/services/clans.h"

namespace zidu {

// Everything that the game takes from outside: real in main(), virtual in tests and simulations.
struct ApplicationOptions {
    EngineOptions engine;
    std::shared_ptr<Mixer> mixer = std::make_shared<SilentMixer>();
    std::shared_ptr<ReachabilityProbe> reachability = std::make_shared<FixedReachability>(false);
    // The internet check's addresses, in the order in which it tries them.
    std::vector<std::shared_ptr<ReachabilityProbe>> internetProbes;
    std::shared_ptr<Notifier> notifier = std::make_shared<SilentNotifier>();
    std::shared_ptr<UrlOpener> urlOpener = std::make_shared<NoUrlOpener>();
    std::shared_ptr<RoomTransport> roomTransport;  // without one, connecting fails
    LocalRoom::Observer localRoomObserver;
    // Without `autoAuthenticated` the game never signs in.
    GameBackend::Options backend;
    // Stand-ins for the backend's subjects; each one left empty is the backend's own.
    std::shared_ptr<IBoards> boards;
    std::shared_ptr<IAccounts> accounts;
    std::shared_ptr<IClans> clans;
    // Off unless `ads.isAdEnable`: no consent is asked and nothing is loaded.
    AdsSettings ads;
    ads::MobileAdsSettings adNetwork;
    // The store's public key for receipts, base64: the server logs it, serves it and writes it
    // beside its key. Without it no receipt verifies, so the store stays closed.
    std::string storePublicKey;
};

}  // namespace zidu
