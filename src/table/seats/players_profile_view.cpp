#include "table/seats/players_profile_view.h"

#include "shell/components/maps.h"
#include "table/item_picture.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr Seconds kRevealDelay = 0.3s;

}  // namespace

void PlayersProfileView::SetAvatar(const std::string& key) {
    Q_EMIT found();
    reveals_.After(kRevealDelay, [this, key] { set_avatar(ItemPicture(key, kAvatars)); });
}

void PlayersProfileView::SetFrame(const std::string& key) {
    reveals_.After(kRevealDelay, [this, key] { set_frame(ItemPicture(key, kFrames)); });
}

void PlayersProfileView::SetBackCard(const std::string& key) {
    reveals_.After(kRevealDelay, [this, key] { set_backCard(ItemPicture(key, kCardBacks)); });
}

void PlayersProfileView::SetName(const QString& shownName) { set_name(shownName); }

void PlayersProfileView::SetToDefault() {
    reveals_.CancelAll();
    set_avatar({});
    set_frame({});
    set_backCard({});
    set_name({});
}

void PlayersProfileView::OnStart() {
    SpotAt(slot() - 1).MatchMakingPlayersProfileView = this;
    // The last match's opponent must not greet the player on the way to the next.
    if (slot() == 2) {
        core().OnAny<SelectedMap>(*this, [this] { SetToDefault(); });
    }
}

}  // namespace zidu
