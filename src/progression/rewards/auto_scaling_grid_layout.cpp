/*
 * Centres a grid of children and scales them all by one factor, worked out from the space left
 * after the gaps.
 */
#include "progression/rewards/auto_scaling_grid_layout.h"

#include <algorithm>

namespace zidu {

void AutoScalingGridLayout::UpdateLayout() {
    const QList<QQuickItem*> items = childItems();
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return;
    }
    const int columns = std::clamp(maxPerRow(), 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const QSizeF base = baseItemSize();
    // The gaps are not scaled, so they are taken off before the division.
    const double fits =
        std::min((width() - spacing().width() * (columns - 1)) / (base.width() * columns),
                 (height() - spacing().height() * (rows - 1)) / (base.height() * rows));
    const double itemScale = std::clamp(fits, minScale(), maxScale());
    const QSizeF pitch = base * itemScale + spacing();

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Offsets run about 0: three columns sit at -1, 0 and 1 pitches, two at -0.5 and 0.5.
        const QPointF fromCentre(pitch.width() * (i % columns - (columns - 1) / 2.0),
                                 pitch.height() * (row - (rows - 1) / 2.0));
        items[i]->setScale(itemScale);
        // An item scales about its centre by default, so half the unscaled base size puts that
        // centre in place.
        items[i]->setPosition(boundingRect().center() + fromCentre - QRectF({}, base).center());
    }
}

void AutoScalingGridLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (autoUpdate() && (change == ItemChildAddedChange || change == ItemChildRemovedChange)) {
        UpdateLayout();
    }
}

}  // namespace zidu
