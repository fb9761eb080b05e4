#include "app/composition.h"
#include "app/loading/start_up_tasks.h"
#include "backend/dovrek_nakama_service.h"
#include "backend/legacy/playfab_service.h"
#include "backend/profiles/profile_backend_manager.h"
#include "backend/save_copy/nakama_es3_persistence.h"
#include "backend/update/force_optional_update_views.h"
#include "bots/bot_behavior_tree_service.h"
#include "economy/currencies/gf_currency_service.h"
#include "economy/flights/gf_currency_view_manager.h"
#include "economy/foundation/dovrek_game_foundation_init.h"
#include "economy/inventory/gf_inventory_service.h"
#include "economy/save/gf_save_service.h"
#include "economy/timers/gf_time_service.h"
#include "economy/transactions/gf_transaction_service.h"
#include "monetisation/ads/house_ad_service.h"
#include "monetisation/analytics/analytic_services.h"
#include "monetisation/store/gaming_services_init_task.h"
#include "monetisation/store/purchase_manager.h"
#include "platform/ads/consent.h"
#include "platform/devices/haptics_player.h"
#include "platform/rooms/online/online_session.h"
#include "platform/rooms/online/room_server_settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "progression/daily_gift/card_game_daily_gift_service.h"
#include "progression/levels/level_up_service.h"
#include "progression/rewards/gf_igf_reward_view_service.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "rooms/photon_callback_service.h"
#include "rooms/photon_service.h"
#include "rooms/seats/fake_online_service.h"
#include "services/audio/dovrek_audio_service.h"
#include "services/internet/internet_checker.h"
#include "services/market/build_info_utility.h"
#include "services/market/market_intent.h"
#include "services/notifications/notifcation_service.h"
#include "services/rating/dovrek_rate_us_script.h"
#include "shell/config/game_config_service.h"
#include "shell/disable_game_object_service.h"
#include "shell/life_cycle.h"
#include "shell/ui_signals.h"
#include "shell/zidu_view_service.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/leaderboard_views.h"
#include "social/clans/bad_words.h"
#include "social/clans/clan_service.h"
#include "table/cards/card_config_service.h"
#include "table/cards/cards_pile.h"
#include "table/chat/chat_service.h"

namespace zidu {

// Each may use those before it.
void CreateServices(ObjectList& services, const ApplicationOptions& options) {
    services.Create<ServiceRegistry>();
    services.Create<Contexts>();
    services.Create<ads::MobileAds>(options.adNetwork);
    services.Create<ads::ConsentInformation>();
    services.Create<AdMobController>(options.ads);
    services.Create<HouseAdService>(HouseAdService::Shipped(), options.urlOpener);
    services.Create<GameConfigService>();
    services.Create<DovrekLifeCycleService>();
    services.Create<AppLifeCycleService>(options.reachability);

    services.Create<DovrekGameFoundationInit>(MakeNakamaES3Persistence);
    services.Create<GFSaveService>();
    services.Create<GFCurrencyService>();
    services.Create<GameFoundationIgfInventoryService>();
    services.Create<TransactionService>();
    services.Create<GfTimeService>();
    services.Create<LevelUpService>();
    // Before the board views, which register with it.
    services.Create<LeaderboardService>();
    services.Create<ZiduLeaderboardAvatarService>();
    services.Create<CardGameDailyGiftService>();
    services.Create<TilePassService>();

    services.Create<ProfileService>();
    services.Create<ClanService>();
    auto& backend = services.Create<DovrekNakamaService>(options.backend);
    services.Create<ProfileBackendManager>();
    services.Create<ForceOptionaUpdateService>();
    services.Create<DovrekBadWordManager>();
    services.Create<DisableGameObjectService>();

    services.Create<Localization>();
    services.Create<Navigation>(MainNavigationGraph());
    services.Create<DoozySignalRecevier>();
    services.Create<GFCurrencyViewManager>();
    services.Create<GFIgfRewardViewService>();
    services.Create<ZiduViewService>();
    services.Create<CardConfigService>();
    services.Create<DeckAndHandService>();

    services.Create<DovrekAudioService>(options.mixer);
    services.Create<HapticsPlayer>();
    services.Create<NotificationCenter>(options.notifier);
    services.Create<NotifcationService>();
    services.Create<NotificationCallbackService>();
    services.Create<legacy::PlayfabService>();
    services.Create<InternetChecker>(options.internetProbes);
    services.Create<BuildInfoUtility>();
    services.Create<MarketIntentFactory>(options.urlOpener);
    services.Create<DovrekRateUsScript>(options.urlOpener);
    services.Create<PurchaseManager>(backend, options.storePublicKey);
    services.Create<DovrekAnalycticService>(*backend.Client);

    services.Create<RoomServerSettings>();
    auto& rooms = services.Create<RoomClient>(options.localRoomObserver);
    if (options.roomTransport) {
        rooms.SetOnlineSession(std::make_unique<OnlineSession>(rooms, options.roomTransport));
    }
    services.Create<PhotonService>();
    services.Create<PhotonCallbackService>();
    services.Create<FakeOnlineService>();
    services.Create<ChatService>();
    services.Create<BotBehaviorTreeService>();
}

std::vector<std::unique_ptr<BaseAsyncTask>> StartUpTasks() {
    std::vector<std::unique_ptr<BaseAsyncTask>> tasks;
    tasks.push_back(std::make_unique<AsyncLoadLocalizationLang>());
    tasks.push_back(std::make_unique<AsyncInitFoundation>());
    tasks.push_back(std::make_unique<AsyncInitNotification>());
    tasks.push_back(std::make_unique<GamingServicesInitTask>(GamingServicesSettings{}));
    tasks.push_back(std::make_unique<FakeTimeAsync>(0.2s));
    return tasks;
}

}  // namespace zidu
