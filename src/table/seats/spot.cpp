#include "table/seats/spot.h"

#include "rooms/seats/seating.h"
#include "shell/components/seats.h"
#include "shell/nickname.h"
#include "table/item_picture.h"

namespace zidu {

void spot::SetName(const std::string& value) {
    Name = value;
    set_inGameNickname(ShownName(value, IsBotId(UserId)));
    if (MatchMakingPlayersProfileView) {
        MatchMakingPlayersProfileView->SetName(inGameNickname());
    }
}

void spot::SetAvatar(const std::string& key) {
    set_inGameAvatar(ItemPicture(key, kAvatars));
    if (MatchMakingPlayersProfileView) {
        MatchMakingPlayersProfileView->SetAvatar(key);
    }
}

void spot::SetFrame(const std::string& key) {
    set_inGameFrame(ItemPicture(key, kFrames));
    if (MatchMakingPlayersProfileView) {
        MatchMakingPlayersProfileView->SetFrame(key);
    }
}

void spot::SetBackCard(const std::string& key) {
    BakCard = key;
    if (MatchMakingPlayersProfileView) {
        MatchMakingPlayersProfileView->SetBackCard(key);
    }
}

void spot::ClearSpot() {
    UserId.clear();
    SpotId = 0;
    if (MatchMakingPlayersProfileView) {
        MatchMakingPlayersProfileView->SetToDefault();
    }
}

void spot::OnCreate() {
    ZiduViewService& views = ZiduViewService::instance();
    views.Spots.at(slot() - 1) = this;
    views.grounds.at(slot() - 1) = groundPile();
}

spot& SpotAt(int index) { return static_cast<spot&>(*ZiduViewService::instance().Spots.at(index)); }

spot& SpotOf(GameEntity player) { return static_cast<spot&>(*player.Get<Spot>().value); }

}  // namespace zidu
