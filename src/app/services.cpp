#include "app/composition.h"
#include "app/loading/start_up_tasks.h"
#include "backend/accounts/backend_accounts.h"
#include "backend/analytics/analytics_calls.h"
#include "backend/boards/backend_boards.h"
#include "backend/clans/backend_clans.h"
#include "backend/game_backend.h"
#include "backend/profiles/profile_backend_manager.h"
#include "backend/purchases/store_calls.h"
#include "backend/save_copy/save_copy_persistence.h"
#include "backend/update/force_optional_update_views.h"
#include "bots/bot_behavior_tree_service.h"
#include "economy/currencies/currency_service.h"
#include "economy/flights/currency_view_manager.h"
#include "economy/foundation/zidu_economy_init.h"
#include "economy/inventory/inventory_service.h"
#include "economy/save/save_service.h"
#include "economy/timers/time_service.h"
#include "economy/transactions/transaction_service.h"
#include "monetisation/ads/house_ad_service.h"
#include "monetisation/analytics/analytic_services.h"
#include "monetisation/store/purchase_manager.h"
#include "monetisation/store/store_services_init_task.h"
#include "platform/ads/consent.h"
#include "platform/devices/haptics_player.h"
#include "platform/rooms/online/online_session.h"
#include "platform/rooms/online/room_server_settings.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "progression/daily_gift/card_game_daily_gift_service.h"
#include "progression/levels/level_up_service.h"
#include "progression/rewards/reward_view_service.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "rooms/room_server_callback_service.h"
#include "rooms/room_server_service.h"
#include "rooms/seats/fake_online_service.h"
#include "services/audio/zidu_audio_service.h"
#include "services/internet/internet_checker.h"
#include "services/market/build_info_utility.h"
#include "services/market/market_intent.h"
#include "services/notifications/notification_service.h"
#include "services/rating/zidu_rate_us_script.h"
#include "shell/config/game_config_service.h"
#include "shell/disable_view_service.h"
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
namespace {

// The backend's own service of a subject, or the stand-in that the options lend.
template <class Own, class Interface>
void CreateSubject(ObjectList& services, const std::shared_ptr<Interface>& standIn,
                   GameBackend& backend) {
    if (standIn) {
        services.Create<Lent<Interface>>(standIn);
    } else {
        services.Create<Own>(backend);
    }
}

}  // namespace

// Each may use those before it.
void CreateServices(ObjectList& services, const ApplicationOptions& options) {
    services.Create<ServiceRegistry>();
    services.Create<Contexts>();
    services.Create<ads::MobileAds>(options.adNetwork);
    services.Create<ads::ConsentInformation>();
    services.Create<AdsController>(options.ads);
    services.Create<HouseAdService>(HouseAdService::Shipped(), options.urlOpener);
    services.Create<GameConfigService>();
    services.Create<ZiduLifeCycleService>();
    services.Create<AppLifeCycleService>(options.reachability);

    services.Create<ZiduEconomyInit>(MakeSaveCopyPersistence);
    services.Create<EconomySaveService>();
    services.Create<EconomyCurrencyService>();
    services.Create<EconomyInventoryService>();
    services.Create<TransactionService>();
    services.Create<EconomyTimeService>();
    services.Create<LevelUpService>();
    // Before the board views, which register with it.
    services.Create<LeaderboardService>();
    services.Create<ZiduLeaderboardAvatarService>();
    services.Create<CardGameDailyGiftService>();
    services.Create<TilePassService>();

    services.Create<ProfileService>();
    services.Create<ClanService>();
    // The reference is kept because the subjects below are built on it and Init() is called on it
    // further down. BackendAccounts, for one, only stores it when constructed and asks for the
    // client on each call, so it can be created before there is a client.
    auto& backend = services.Create<GameBackend>(options.backend);
    CreateSubject<BackendBoards>(services, options.boards, backend);
    CreateSubject<BackendAccounts>(services, options.accounts, backend);
    CreateSubject<BackendClans>(services, options.clans, backend);
    services.Create<ProfileBackendManager>();
    services.Create<ForceOptionalUpdateService>();
    services.Create<ZiduBadWordManager>();
    services.Create<DisableViewService>();

    services.Create<Localization>();
    services.Create<Navigation>(MainNavigationGraph());
    services.Create<SignalReceiver>();
    services.Create<EconomyCurrencyViewManager>();
    services.Create<RewardViewService>();
    services.Create<ZiduViewService>();
    services.Create<CardConfigService>();
    services.Create<DeckAndHandService>();

    services.Create<ZiduAudioService>(options.mixer);
    services.Create<HapticsPlayer>();
    services.Create<NotificationCenter>(options.notifier);
    services.Create<NotificationService>();
    services.Create<NotificationCallbackService>();
    services.Create<InternetChecker>(options.internetProbes);
    services.Create<BuildInfoUtility>();
    services.Create<MarketIntentFactory>(options.urlOpener);
    services.Create<ZiduRateUsScript>(options.urlOpener);
    // Its client, which the store and the analytics speak through.
    backend.Init();
    // The inner Create is an argument of the outer one, so StoreCalls exists before the
    // PurchaseManager that uses it. The client is dereferenced right here, which is why this
    // cannot move above Init().
    services.Create<PurchaseManager>(services.Create<StoreCalls>(*backend.client),
                                     options.storePublicKey);
    // AnalyticsCalls holds the client by reference, so destroying or replacing the object behind
    // backend.client later would leave it dangling.
    services.Create<ZiduAnalyticsService>(services.Create<AnalyticsCalls>(*backend.client));

    services.Create<RoomServerSettings>();
    auto& rooms = services.Create<RoomClient>(options.localRoomObserver);
    // Without a transport no online session is set here, and the room services below are created
    // all the same.
    if (options.roomTransport) {
        // The session is built with the client that then takes ownership of it, so the client has
        // to exist first.
        rooms.SetOnlineSession(std::make_unique<OnlineSession>(rooms, options.roomTransport));
    }
    services.Create<RoomServerService>();
    services.Create<RoomServerCallbackService>();
    services.Create<FakeOnlineService>();
    services.Create<ChatService>();
    services.Create<BotBehaviorTreeService>();
}

// Each call makes new task objects, which the caller owns through the returned vector.
std::vector<std::unique_ptr<BaseAsyncTask>> StartUpTasks() {
    std::vector<std::unique_ptr<BaseAsyncTask>> tasks;
    tasks.push_back(std::make_unique<AsyncLoadLocalizationLang>());
    tasks.push_back(std::make_unique<AsyncInitFoundation>());
    tasks.push_back(std::make_unique<AsyncInitNotification>());
    tasks.push_back(std::make_unique<StoreServicesInitTask>(StoreServicesSettings{}));
    // The literal is a std::chrono duration, so the wait is 200 milliseconds.
    tasks.push_back(std::make_unique<LoadingWait>(0.2s));
    return tasks;
}

}  // namespace zidu
