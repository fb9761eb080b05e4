/*
 * Mirrors what the local player wears and is called into QML properties, through subscriptions to
 * the core world set up in OnCreate.
 */
#include "table/seats/own_profile_views.h"

#include "shell/components/catalog.h"
#include "shell/components/profile.h"
#include "table/item_picture.h"

namespace zidu {

void UserProfileView::OnCreate() {
    core().OnAny<GameEquippedItem>(*this, [this](CoreEntity equipped) {
        const GameCatalogItem& item = equipped.Get<GameCatalogItem>();
        // An equipped item that lacks GameInventoryItem leaves both pictures as they were.
        if (!equipped.Has<GameInventoryItem>()) {
            return;
        }
        // An item with both tags counts as an avatar.
        if (item.HasTag("Avatar")) {
            set_avatar(ItemPicture(item.Key, kAvatars));
        } else if (item.HasTag("Frame")) {
            set_frame(ItemPicture(item.Key, kFrames));
        }
    });
}

void UserNickNameView::OnCreate() {
    core().OnAny<NickName>(
        *this, [this](const NickName& name) { set_text(QString::fromStdString(name.value)); });
}

}  // namespace zidu
