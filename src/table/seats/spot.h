#pragma once

#include <QPointer>

#include "shell/seat.h"
#include "table/cards/cards_pile.h"
#include "table/seats/hakem_view.h"
#include "table/seats/players_profile_view.h"
#include "table/seats/turn_timer_view.h"

namespace zidu {

// One screen slot of the table: its piles, its widgets and who sits there.
class SeatView : public SceneView, public Seat {
    Q_OBJECT
    QML_NAMED_ELEMENT(SeatView)

    // 1 is the local player's; the others follow in playing order.
    ZIDU_PROPERTY(int, slot)
    ZIDU_PROPERTY(zidu::CardsPile*, handPile)
    // The card that it played into this trick, and the tricks that it won.
    ZIDU_PROPERTY(zidu::CardsPile*, groundPile)
    ZIDU_PROPERTY(zidu::CardsPile*, outPile)
    ZIDU_PROPERTY(zidu::TurnTimerView*, turnTimerView)
    ZIDU_PROPERTY(zidu::HakemView*, hakemSkinView)

    // Two pictures and a name.
    ZIDU_PROPERTY(QString, inGameAvatar)
    ZIDU_PROPERTY(QString, inGameFrame)
    ZIDU_PROPERTY(QString, inGameNickname)

public:
    void SetName(const std::string& value) override;
    void SetAvatar(const std::string& key) override;
    void SetFrame(const std::string& key) override;
    void SetBackCard(const std::string& key) override;
    void ClearSpot() override;

    QPointer<PlayersProfileView> matchMakingPlayersProfileView;

protected:
    void OnCreate() override;
};

// Entry 0 to 3 of ZiduViewService::spots.
SeatView& SpotAt(int index);
// The slot of a player entity. Throws when it has none.
SeatView& SpotOf(GameEntity player);

}  // namespace zidu
