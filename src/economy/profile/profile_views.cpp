/*
 * Feeds the QML profile views from core components and writes the editor's picks back as
 * components. The display views follow one pattern: OnCreate first subscribes to changes and then
 * applies what is already there, so it makes no difference whether the component or the view came
 * first. The selection view only records suggestions, and equips nothing itself.
 */
#include "economy/profile/profile_views.h"

#include "economy/catalog/catalog_items.h"
#include "platform/ui/localization.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/nickname.h"

namespace zidu {

void UserProfileView::OnCreate() {
    core().OnAny<GameEquippedItem>(*this, [this](CoreEntity item) { Wear(item); });
    // The subscription reports later changes only; items equipped before this view was built are
    // picked up here.
    for (const CoreEntity item : core().With<GameEquippedItem>()) {
        Wear(item);
    }
}

void UserProfileView::Wear(CoreEntity item) {
    const auto& entry = item.Get<GameCatalogItem>();
    // A lambda, so that the image property is looked up only for an item whose tag matches one of
    // the three slots.
    const auto picture = [item] {
        return QString::fromStdString(StaticText(item, CatalogKeys::StaticProperties::Image));
    };
    if (entry.HasTag(CatalogKeys::Tag::Avatar)) {
        set_avatar(picture());
    }
    if (entry.HasTag(CatalogKeys::Tag::Frame)) {
        set_frame(picture());
    }
    if (entry.HasTag(CatalogKeys::Tag::BackCard)) {
        set_back(picture());
    }
}

void UserNickNameView::OnCreate() {
    const auto show = [this] {
        // Without a NickName the text and the flag keep their values until one is added.
        if (const auto* name = core().Find<NickName>()) {
            set_text(ShownName(name->value));
            set_chosen(name->value != kDefaultNickname);
        }
    };
    core().OnAny<NickName>(*this, show);
    // The shown name is worked out again on a language change, even though the stored one stays
    // the same.
    Localization::instance().onChanged.Subscribe(*this, show);
    show();
}

void ProfileItemsView::OnCreate() {
    core().OnAny<InstantiateProfileItems>(*this, [this] { Fill(); });
    if (core().Has<InstantiateProfileItems>()) {
        Fill();
    }
}

void ProfileItemsView::Fill() {
    // The kind is read at each fill, and the list is built anew and swapped in whole, so a
    // repeated event leaves no duplicates.
    const std::string tag = kind().toStdString();
    QStringList keys;
    for (const CoreEntity item : core().With<GameCatalogItem>()) {
        if (item.Get<GameCatalogItem>().HasTag(tag)) {
            keys.append(QString::fromStdString(KeyOf(item)));
        }
    }
    set_items(keys);
}

void SelectAvatarAndFrameBtn::OnClickAvatar(const QString& key) {
    Guard([&] {
        core().Replace<SuggestedAvatar>(key.toStdString());
        set_avatarKey(key);
    });
}

void SelectAvatarAndFrameBtn::OnClickFrame(const QString& key) {
    Guard([&] {
        core().Replace<SuggestedFrame>(key.toStdString());
        set_frameKey(key);
    });
}

void SelectAvatarAndFrameBtn::Forget() {
    Guard([this] {
        // The components and the mirrored keys are cleared together, or QML would still mark a
        // pick that core no longer holds.
        core().Clear<SuggestedAvatar, SuggestedFrame>();
        set_avatarKey({});
        set_frameKey({});
    });
}

}  // namespace zidu
