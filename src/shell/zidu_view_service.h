#pragma once

#include <QPointer>
#include <array>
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

// The main scene's objects that systems need. Each view enters itself here in its creation step.
struct ZiduViewService : Singleton<ZiduViewService> {
    // Screen slots 1 to 4: the local player, the next seat, the partner and the previous seat.
    std::array<Seat*, kSeatCount> spots{};
    CardsPile* deck = nullptr;
    // The slots' table piles, in the order of Spots.
    std::array<CardsPile*, kSeatCount> grounds{};
    QQmlComponent* cardTemplate = nullptr;
    // The card objects of the current hand, in the order of their ids.
    std::vector<CardViewScript*> cards;
    // The hakem badges and the turn timers.
    std::vector<PlayerLinkedView*> objectLinkToPlayer;

    // In the order of the scene, then of their making.
    std::vector<QPointer<AnyView>> anyViews;
    bool sceneLoaded = false;
};

}  // namespace zidu
