/*
 * Passes what a seat learns about its player to two displays: the seat's own properties and, while
 * one is linked, its card on the matchmaking screen. Seats enter themselves in the shared table as
 * they are created, so SpotAt can find a seat only after its OnCreate.
 */
#include "table/seats/spot.h"

#include "rooms/seats/seating.h"
#include "shell/components/seats.h"
#include "shell/nickname.h"
#include "table/item_picture.h"

namespace zidu {

void SeatView::SetName(const std::string& value) {
    Name = value;
    // Whether the name is shown as a bot's depends on userId, which therefore has to be set before
    // this call.
    set_inGameNickname(ShownName(value, IsBotId(userId)));
    if (matchMakingPlayersProfileView) {
        matchMakingPlayersProfileView->SetName(inGameNickname());
    }
}

void SeatView::SetAvatar(const std::string& key) {
    set_inGameAvatar(ItemPicture(key, kAvatars));
    if (matchMakingPlayersProfileView) {
        matchMakingPlayersProfileView->SetAvatar(key);
    }
}

void SeatView::SetFrame(const std::string& key) {
    set_inGameFrame(ItemPicture(key, kFrames));
    if (matchMakingPlayersProfileView) {
        matchMakingPlayersProfileView->SetFrame(key);
    }
}

void SeatView::SetBackCard(const std::string& key) {
    bakCard = key;
    if (matchMakingPlayersProfileView) {
        matchMakingPlayersProfileView->SetBackCard(key);
    }
}

void SeatView::ClearSpot() {
    userId.clear();
    spotId = 0;
    if (matchMakingPlayersProfileView) {
        matchMakingPlayersProfileView->SetToDefault();
    }
}

void SeatView::OnCreate() {
    TableViews& table = ZiduViewService::instance().Table();
    // Slots count from 1 and entries from 0: slot 1 fills entry 0.
    table.spots.at(slot() - 1) = this;
    table.grounds.at(slot() - 1) = groundPile();
}

SeatView& SpotAt(int index) {
    return static_cast<SeatView&>(*ZiduViewService::instance().Table().spots.at(index));
}

SeatView& SpotOf(GameEntity player) { return static_cast<SeatView&>(*player.Get<Spot>().value); }

}  // namespace zidu
