#include "table/seats/players_profile_view.h"

#include "rooms/seats/room_player_property_extension.h"
#include "shell/components/maps.h"
#include "shell/nickname.h"
#include "table/item_picture.h"
#include "table/seats/spot.h"

namespace zidu {
namespace {

constexpr Seconds kRevealDelay = 0.3s;
// The bottom slot is the player's own.
constexpr int kOwnSlot = 1;

}  // namespace

void PlayersProfileView::SetAvatar(const std::string& key) {
    // The room reports its writer's record twice, and the second report must not start the
    // arrival over while the first is showing.
    if (arrivingAvatar_ == key) {
        return;
    }
    arrivingAvatar_ = key;
    if (!IsOwn()) {
        Q_EMIT found();
    }
    Reveal([this, key] { set_avatar(ItemPicture(key, kAvatars)); });
}

void PlayersProfileView::SetFrame(const std::string& key) {
    Reveal([this, key] { set_frame(ItemPicture(key, kFrames)); });
}

void PlayersProfileView::SetBackCard(const std::string& key) {
    Reveal([this, key] { set_backCard(ItemPicture(key, kCardBacks)); });
}

void PlayersProfileView::SetName(const QString& shownName) {
    // An arrival shows the name together with the face.
    Reveal([this, shownName] { set_name(shownName); });
}

void PlayersProfileView::SetToDefault() {
    reveals_.CancelAll();
    arrivingAvatar_.reset();
    set_avatar({});
    set_frame({});
    set_backCard({});
    set_name({});
}

bool PlayersProfileView::IsOwn() const { return slot() == kOwnSlot; }

void PlayersProfileView::Reveal(std::function<void()> show) {
    // The player is not found by the search: their card is whole when the screen comes up, and the
    // others arrive on it.
    if (IsOwn()) {
        show();
    } else {
        reveals_.After(kRevealDelay, std::move(show));
    }
}

void PlayersProfileView::OnStart() {
    SpotAt(slot() - 1).matchMakingPlayersProfileView = this;
    // The last match's opponent must not greet the player on the way to the next, and the player
    // is shown as they are dressed now, before the room has their record.
    if (slot() == 2) {
        core().OnAny<SelectedMap>(*this, [this] { SetToDefault(); });
    } else if (IsOwn()) {
        core().OnAny<SelectedMap>(*this, [this] {
            const RoomPlayerPropertyData own = RoomPlayerPropertyExtension::LocalRecord({});
            SetName(ShownName(own.name));
            SetAvatar(own.avatar);
            SetFrame(own.frame);
            SetBackCard(own.bakCard);
        });
    }
}

}  // namespace zidu
