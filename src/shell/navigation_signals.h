#pragma once

#include <QQmlEngine>

#include "platform/ui/navigation_graph.h"

namespace zidu {

class Engine;

// The signals on which the game asks for its screens and popups, and the `Signals` singleton of
// QML, which sends them: `Signals.Send(Signals.ShowShop)`. A new signal is one line in `Signal`,
// whose enumerator is also its stream's name; app/navigation_graph.cpp says what it shows.
// Back and the back button are the navigation's own (`kBack`, `kBackButton`).
class Signals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // For what takes a stream as its two texts, as a feedback's signal step does.
    Q_PROPERTY(QString category READ category CONSTANT)

public:
    enum Signal {
        // The menus.
        ShowMainMenu,
        ShowSettings,
        ShowDamagedSave,
        ShowRateUs,
        ShowForceOptionalUpdate,
        HideForceOptionalUpdate,
        // Choosing and finding a match.
        ShowOfflineMaps,
        ShowOnlineMaps,
        ShowSelectBooster,
        ShowBeforeGameXp,
        ShowBeforeGameTrophy,
        GoToMatchFound,
        ShowComingSoon,
        ShowNoInternetView,
        ShowCannotSignIn,
        Reconnect,
        Rejoining,
        ConnectionProblem,
        // The table.
        GoToGameBorder,
        ShowSelectZiduView,
        HideSelectZiduView,
        ShowWaitForSelectZiduView,
        HideWaitForSelectZiduView,
        ShowZiduView,
        ShowSetResultView,
        ShowChat,
        HideChat,
        ShowLeaveGame,
        ShowGameScoreView,
        // The shop and the profile. A tab's own signal starts its screen afresh.
        ShowShop,
        ShopTab,
        ShowUserDetails,
        ShowBuyItemView,
        ShowNotEnoughCurrencyView,
        ShowPackNotBought,
        ShowStorePurchase,
        HideStorePurchase,
        // The boards.
        LeaderboardTab,
        ShowLeaderboardReward,
        ShowLeaderboardReport,
        HideLeaderboardReport,
        // Gifts, rewards and statistics.
        ShowCardDailyGift,
        // The tile pass's screen, its first showing's help and its sale of the paid passes.
        TilePassStart,
        TilePassOnBoarding,
        TilePassVIPShop,
        // A second after a season of the tile pass has ended.
        TilePassLastChance,
        ShowReward,
        HideReward,
        ShowStatistics,
        // The clans.
        ShowClan,
        ClanTab,
        ShowClanCreate,
        ShowClanInfo,
        ShowClanReport,
        HideClanReport,
    };
    Q_ENUM(Signal)

    static Signals* create(QQmlEngine* qml, QJSEngine* script);

    Q_INVOKABLE void Send(zidu::Signals::Signal signal);
    Q_INVOKABLE QString Name(zidu::Signals::Signal signal) const;
    static QString category();

private:
    explicit Signals(Engine& engine) : engine_(engine) {}

    Engine& engine_;
};

StreamId Stream(Signals::Signal signal);
// Every declared signal, in the order of `Signal`.
std::vector<Signals::Signal> AllSignals();

}  // namespace zidu
