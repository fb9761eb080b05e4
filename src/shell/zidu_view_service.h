#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "platform/engine/singleton.h"
#include "shell/cards.h"
#include "shell/seat.h"

class QQmlComponent;

namespace zidu {

class AnyView;
class CardsPile;
class CardViewScript;
class PlayerLinkedView;

// What the rules write to on the table's page. Its views enter themselves here in their creation
// step.
struct TableViews {
    // Screen slots 1 to 4: the local player, the next seat, the partner and the previous seat.
    std::array<Seat*, kSeatCount> spots{};
    CardsPile* deck = nullptr;
    // The slots' table piles, in the order of spots.
    std::array<CardsPile*, kSeatCount> grounds{};
    QQmlComponent* cardTemplate = nullptr;
};

// The main scene's objects that systems need. Each view enters itself here in its creation step.
struct ZiduViewService : Singleton<ZiduViewService> {
    // The table's page, built now if it is not: a seat or a pile is there before anything is
    // written to it, and what the page shows of the worlds it reads as it is made. While it is
    // built, what its views have entered so far.
    TableViews& Table();
    // Set by the page's place in the main scene, and emptied as it builds the page, which is then
    // kept: the rules hold its seats and piles, and a seat its occupant from one match to the next.
    // A scene that holds the page itself leaves it empty.
    std::function<void()> buildTable;
    // The card objects of the current hand, in the order of their ids.
    std::vector<CardViewScript*> cards;
    // The hakem badges and the turn timers.
    std::vector<PlayerLinkedView*> objectLinkToPlayer;

    // In the order of the scene, then of their making.
    std::vector<QPointer<AnyView>> anyViews;
    bool sceneLoaded = false;

private:
    TableViews table_;
};

}  // namespace zidu
