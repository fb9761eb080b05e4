/*
 * Binds a view to the entity behind its key, at creation and again at each key change. Bind hands
 * the entity to Init, which fills in the fixed texts once and keeps the two flags current through
 * subscriptions.
 */
#include "economy/catalog/item_views.h"

#include "economy/catalog/catalog_items.h"
#include "shell/catalog_keys.h"
#include "shell/components/catalog.h"

namespace zidu {

void CatalogItemView::OnCreate() {
    connect(this, &CatalogItemView::itemKeyChanged, this, [this] { Guard([this] { Bind(); }); });
    Bind();
}

void CatalogItemView::Bind() {
    // Cancelled before the lookup, so that the former item stops updating the view even when the
    // new key finds nothing.
    link_.CancelAll();
    if (const CoreEntity item = CatalogEntity(itemKey().toStdString())) {
        Init(item, link_);
    }
}

void InventoryItemView::Init(CoreEntity item, const Owner& link) {
    using CatalogKeys::StaticProperties::Image;
    const auto& definition = DefinitionOf(item);
    set_displayName(QString::fromStdString(definition.displayName));
    set_picture(definition.HasStaticProperty(Image) ? StaticText(item, Image).c_str() : "");

    const auto show = [this, item] {
        set_owned(item.Has<GameInventoryItem>());
        set_equipped(item.Has<GameEquippedItem>());
    };
    item.On<GameInventoryItem>(link, show);
    item.On<GameEquippedItem>(link, show);
    item.OnRemoved<GameEquippedItem>(link, show);
    show();
}

}  // namespace zidu
