#pragma once

#include <QRectF>
#include <optional>

#include "shell/services/tooltip_service.h"

namespace zidu {

struct TooltipPlace {
    QRectF box;
    // The point of the box's edge from which its arrow sticks out.
    std::optional<QPointF> arrow;
};

// Beside `target` as `type` says, or in the middle without one; always within `screen`.
TooltipPlace PlaceTooltip(TooltipType type, QSizeF size, const std::optional<QRectF>& target,
                          const QRectF& screen);

}  // namespace zidu
