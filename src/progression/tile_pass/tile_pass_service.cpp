/*
 * Holds the configuration and catalog keys of the pass and turns calls from the game into flags
 * and request entities for the pass's systems. RequestStartTilePass asks for the stored season
 * first and then for a new one, while ResetTilePassStateToStart takes a season apart in core and
 * store. InstantiateTilePassRewards builds the track: it makes or reuses a row per tile, binds the
 * tiles and then raises TilePassRewardsInstantiated. The tiles have to exist before it runs, or it
 * stops with a logged error.
 */
#include "progression/tile_pass/tile_pass_service.h"

#include <QQmlEngine>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_tile_views.h"
#include "shell/catalog_keys.h"
#include "shell/components/transactions.h"
#include "shell/config/package_config.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {

static void from_json(const nlohmann::json& json, TilePassConfig& config) {
    // `at` throws when a field is missing, so the defaults in TilePassConfig do not stand in for
    // one left out of the file.
    json.at("OffBattlePassNumberOfDays").get_to(config.calendar.offBattlePassNumberOfDays);
    json.at("TilePassCycleDays").get_to(config.calendar.tilePassCycleDays);
    json.at("TilePassEndOfCycleHour").get_to(config.calendar.tilePassEndOfCycleHour);
    json.at("TilePassStartLevel").get_to(config.tilePassStartLevel);
    json.at("PropertyItemKeyForLastChanceSprite").get_to(config.propertyItemKeyForLastChanceSprite);
    const TilePassCalendar& calendar = config.calendar;
    // A season needs at least one day and an end hour from 0 to 23; having no days off between
    // seasons is allowed.
    if (calendar.tilePassCycleDays < 1 || calendar.offBattlePassNumberOfDays < 0 ||
        calendar.tilePassEndOfCycleHour < 0 || calendar.tilePassEndOfCycleHour > 23) {
        throw std::invalid_argument("the seasons have no calendar");
    }
}

namespace {

// Tiles of the track; the catalog holds a free and a paid reward for each, and a step between two.
constexpr int kTiles = 31;

// Keys("tr_TilePass_", 31, 31) gives tr_TilePass_31 to tr_TilePass_61: the paid lane takes up
// where the free lane's 0 to 30 end. Fuel steps count from 1, so entry 0 is tr_TilePassFuel_1.
std::vector<std::string> Keys(std::string_view prefix, int first, int count) {
    std::vector<std::string> keys;
    for (int n = first; n < first + count; ++n) {
        keys.push_back(fmt::format("{}{}", prefix, n));
    }
    return keys;
}

Task WaitAndFinishTilePass() {
    co_await Delay(1s);
    SendSignal(Signals::TilePassLastChance);
}

}  // namespace

TilePassService::TilePassService()
    : config(ConfigAssets::Load<TilePassConfig>("TilePassConfig")),
      tilePassFreeRewardTransactions(Keys("tr_TilePass_", 0, kTiles)),
      tilePassVipRewardTransactions(Keys("tr_TilePass_", kTiles, kTiles)),
      tilePassFuelTransactions(Keys("tr_TilePassFuel_", 1, kTiles - 1)),
      tilePassTransaction(CatalogKeys::Transactions::tr_Fuel),
      tilePassVipTransaction("comdovrektilepass_vip"),
      tilePassSuperVipTransaction(CatalogKeys::Transactions::tilePassSuperVip),
      tilePassLastChanceTransaction("comdovrektilepass_lastchance") {}

// The component needs its namespace, since inside the class the bare name is this method.
void TilePassService::AddTilePass(int fuel) { game.Create<zidu::AddTilePass>(fuel); }

void TilePassService::RequestStartTilePass(int currentLevel) {
    // The load request stays set as a mark that loading was asked for; the reset clears it, so the
    // next call asks again.
    if (!core.Has<RequestLoadTilePass>()) {
        RequestLoadStartTilePass();
    }
    // With a start level of 3, level 2 is refused and level 3 goes on.
    if (currentLevel < config.tilePassStartLevel) {
        return Refuse("Not Reached TilePass Start Level");
    }
    if (core.Has<TilePassActive>()) {
        return Refuse("TilePass is already active");
    }
    // Stays 1 in the store after the last reward until the reset sets it to 0, so a finished
    // season does not start over.
    if (EconomyServices::Saves().GetInt(TilePassPrefKeys::TilePassEndRewards, 0) != 0) {
        return Refuse("TilePass is already finished");
    }
    // The start system decides by the calendar, and tells of a season only if one starts.
    core.Create<zidu::RequestStartTilePass>();
}

void TilePassService::RequestLoadStartTilePass() {
    if (core.Has<TilePassActive>()) {
        return Refuse("TilePass is already active");
    }
    if (EconomyServices::Saves().GetInt(TilePassPrefKeys::TilePassEndRewards, 0) != 0) {
        return Refuse("TilePass is already finished");
    }
    core.Raise<RequestLoadTilePass>();
}

void TilePassService::Refuse(std::string_view why) const {
    if (isDebug) {
        Log::Info("{}", why);
    }
}

void TilePassService::ResetTilePassStateToStart() {
    ISaveService& prefs = EconomyServices::Saves();
    for (const auto* list : {&tilePassFreeRewardTransactions, &tilePassVipRewardTransactions}) {
        for (const std::string& key : *list) {
            if (prefs.HasKey(SaveKey(key))) {
                prefs.SetInt(SaveKey(key), 0);
            }
        }
    }
    core.Clear<TilePassActive, RequestLoadTilePass, TilePassVIPActive, TilePassSuperVIPActive,
               TilePassEndRewards, TilePassRewardReady, TilePassStepUnderWay,
               TilePassRewardsInstantiated, TilePassNotificationCount, TilePassAddNotification>();
    using namespace TilePassPrefKeys;
    prefs.SetInt(TilePassLastGivenReward, 0);
    // Spelled out because zidu has a component of the same name, and with the using directive the
    // bare name would be ambiguous.
    prefs.SetInt(TilePassPrefKeys::TilePassVIPActive, 0);
    prefs.SetInt(TilePassPrefKeys::TilePassSuperVIPActive, 0);
    // LoadTilePassActiveSystem reads -1 as no season.
    prefs.SetInt(TilePassCycle, -1);
    prefs.SetInt(ShowTilePassStart, 0);
    prefs.SetInt(TilePassPrefKeys::TilePassEndRewards, 0);
    core.Replace<zidu::TilePassNextRewardIndex>(0);
    // The next season predicts the badge from its own start.
    core.Replace<zidu::TilePassNotificationNextRewardIndex>(1);
    core.Replace<zidu::TilePassNotificationFuelCount>(0);
    EconomyServices::CurrencyService().SetCurrencyBalance(CatalogKeys::Currencies::fuel, 0);
    if (const CoreEntity timer = core.Holder<TilePassTimer>()) {
        // Marked rather than destroyed here; FinishTilePassSystem skips a marked timer.
        timer.Raise<TilePassDestroy>();
    }
    // The next season makes its own tiles, which the primary indices would refuse beside these.
    for (const CoreEntity tile : core.With<TilePassTransactionFreeIndex>()) {
        tile.Destroy();
    }
    for (const CoreEntity tile : core.With<TilePassTransactionVIPIndex>()) {
        tile.Destroy();
    }
}

void TilePassService::ShowTilePassFinished() { engine.detached.Run(WaitAndFinishTilePass()); }

void TilePassService::TilePassWinGame() { core.Raise<TilePassWinGameToMainMenu>(); }

void TilePassService::CloseGame() { core.Raise<TilePassCloseGame>(); }

void TilePassService::TilePassClickClaimAll() { core.Create<zidu::TilePassClickClaimAll>(); }

// The row view of tile 0 listens for the mode's removal and puts its lifted reward back.
void TilePassService::TilePassClickOnboardingClaim() { core.Clear<TilePassOnBoardingMode>(); }

void TilePassService::BuyVIP() { core.Create<TilePassBuyVIP>(); }

void TilePassService::BuySuperVIP() { core.Create<TilePassBuySuperVIP>(); }

LocalTime TilePassService::CurrentDateTime() const {
    return engine.clock.LocalNow() + std::chrono::days(tempAddToCurrentDate);
}

Task TilePassService::InstantiateTilePassRewards() {
    const QPointer<TilePassReferences> references = TilePassReferences::Instance(engine);
    if (references == nullptr || references->tilePassRewardParent() == nullptr) {
        co_return;
    }
    // What an earlier season or an earlier attempt made stays, and is bound anew.
    const QPointer<QQuickItem> parent = references->tilePassRewardParent();
    // A template that fails, a track that is gone or a row without its tiles ends up in the log,
    // and TilePassRewardsInstantiated is not raised.
    try {
        for (int i = 0; i < TrackLength(); ++i) {
            QPointer<QQuickItem> row;
            // Child i is row i, so rows are reused by place and made just where the parent has
            // none yet.
            if (parent && i < parent->childItems().size()) {
                row = parent->childItems().at(i);
            } else {
                co_await InstantiateTilePassReward(parent, row);
            }
            auto* free = qobject_cast<TilePassRewardIndexView*>(row.data());
            auto* paid = row ? row->findChild<TilePassVIPRewardIndexView*>() : nullptr;
            const CoreEntity freeTile = core.EntityWith<&TilePassTransactionFreeIndex::value>(i);
            const CoreEntity paidTile = core.EntityWith<&TilePassTransactionVIPIndex::value>(i);
            if (free == nullptr || paid == nullptr || !freeTile || !paidTile) {
                throw std::runtime_error(fmt::format("row {} has no tiles to show", i));
            }
            free->Init(freeTile);
            paid->Init(paidTile);
        }
        // A count of exactly 31 means that the space after the rows is not there yet. With it the
        // parent has 32 children, so a later run adds no second one.
        if (parent && parent->childItems().size() == TrackLength()) {
            QPointer<QQuickItem> space;
            co_await Make(tilePassRewardSpace, parent, {}, space);
        }
    } catch (const std::exception& error) {
        Log::Error("The track's rows stopped: {}", error.what());
        co_return;
    }
    co_await NextFrame();
    // The screen may have closed during the wait, so the pointer is tested again.
    if (references && references->tilePassScrollRect() != nullptr &&
        core.Has<TilePassOnBoardingMode>()) {
        SetVerticalNormalizedPosition(*references->tilePassScrollRect(), 1);
    }
    core.Raise<TilePassRewardsInstantiated>();
}

Task TilePassService::InstantiateTilePassReward(QPointer<QQuickItem> parent,
                                                QPointer<QQuickItem>& row) {
    // Its views know their tile from the start by the place that the row takes among its siblings.
    const QVariantMap place{{"index", parent ? static_cast<int>(parent->childItems().size()) : 0}};
    // `place` has to be worked out before this line moves `parent` away.
    co_await Make(tilePassRewardTemplate, std::move(parent), place, row);
}

// `file` and `parent` come by value because the coroutine may outlive the caller's temporaries;
// `made` is a reference, so its variable has to live until the task is done. Throws if the parent
// goes or the template fails.
Task TilePassService::Make(std::string file, QPointer<QQuickItem> parent, QVariantMap properties,
                           QPointer<QQuickItem>& made) {
    if (!parent) {
        throw std::runtime_error("the track is gone");
    }
    // Each file's component is loaded once and kept. std::map leaves references valid while other
    // files are added, so `component` stays good across the insertion of the next template.
    std::unique_ptr<QQmlComponent>& component = templates_[file];
    if (component == nullptr) {
        component = std::make_unique<QQmlComponent>(
            qmlEngine(parent), QUrl(QString::fromStdString("qrc:/qt/qml/" + file)),
            QQmlComponent::PreferSynchronous);
    }
    QQmlComponent* const loading = component.get();
    co_await Until([loading] { return !loading->isLoading(); });
    if (!parent || loading->isError()) {
        throw std::runtime_error(file + ": " + loading->errorString().toStdString());
    }
    made = &Instantiate<QQuickItem>(*loading, *parent, properties);
}

TilePassDay TilePassService::Today() const {
    return TilePassDayAt(config.calendar, CurrentDateTime());
}

// Goes through the catalog's entities one by one and takes the first with this key in the pass's
// store, so a like key in another store is passed over. Making a season's 62 tiles calls it 122
// times: 62 for rewards and 60 for steps.
FoundationEntity PassTransaction(FoundationContext& foundation, std::string_view key) {
    for (const FoundationEntity entity : foundation.With<TransactionKey, StoreId, Transaction>()) {
        if (entity.Get<TransactionKey>().value == key &&
            entity.Get<StoreId>().value == CatalogKeys::Stores::tilePass) {
            return entity;
        }
    }
    return {};
}

}  // namespace zidu
