/*
 * Works out where a tooltip's box and arrow go. The type picks a row of the table, which gives the
 * side of the target and the horizontal shares for arrow and aim. The box is placed from these,
 * pushed back inside the screen, and only then is the arrow fitted to its edge, so that it still
 * points as near to the aim as it can.
 */
#include "services/tooltips/tooltip_layout.h"

#include <algorithm>
#include <array>

namespace zidu {
namespace {

constexpr double kGap = 30;
constexpr double kScreenMargin = 24;
// Keeps the arrow off the box's rounded corners.
constexpr double kArrowInset = 56;

// Where the box lies as seen from the target; Over centres it on the target, without an arrow.
enum class Side { Bot, Top, Left, Right, Over };

// Shares of a width.
constexpr double kLeft = 0;
constexpr double kCenter = 0.5;
constexpr double kRight = 1;

struct Layout {
    Side side;
    double arrow = kCenter;  // along the tooltip
    double aim = kCenter;    // along the target
};

// In the order of TooltipType.
constexpr auto kLayouts = std::to_array<Layout>({
    {Side::Bot},
    {Side::Bot, kLeft},
    {Side::Bot, kRight},
    {Side::Left},
    {Side::Right},
    {Side::Top},
    {Side::Top, kLeft},
    {Side::Top, kRight},
    {Side::Bot},
    {Side::Bot, kCenter, kLeft},
    {Side::Bot, kCenter, kRight},
    {Side::Bot, kLeft},
    {Side::Bot, kLeft, kLeft},
    {Side::Bot, kLeft, kRight},
    {Side::Bot, kRight},
    {Side::Bot, kRight, kLeft},
    {Side::Bot, kRight, kRight},
    {Side::Top},
    {Side::Top, kCenter, kLeft},
    {Side::Top, kCenter, kRight},
    {Side::Top, kLeft},
    {Side::Top, kLeft, kLeft},
    {Side::Top, kLeft, kRight},
    {Side::Top, kRight},
    {Side::Top, kRight, kLeft},
    {Side::Top, kRight, kRight},
    {Side::Over},
});
// Checks only the number of rows, and relies on TextWarningSimple being the last type. A type
// added in the middle needs its row at the same position.
static_assert(kLayouts.size() == static_cast<size_t>(TooltipType::TextWarningSimple) + 1);

// The middle of the range when it is too narrow for the inset.
double Within(double value, double low, double high, double inset) {
    // Without this cap the two limits would cross: in a range of 0 to 100, an inset of 60 becomes
    // 50 and the result is 50.
    inset = std::min(inset, (high - low) / 2);
    return std::max(low + inset, std::min(value, high - inset));
}

}  // namespace

TooltipPlace PlaceTooltip(TooltipType type, QSizeF size, const std::optional<QRectF>& target,
                          const QRectF& screen) {
    // Without a target the type is ignored and the screen itself serves as the target.
    const Layout layout = target ? kLayouts.at(static_cast<size_t>(type)) : Layout{Side::Over};
    const QRectF at = target.value_or(screen);
    const QPointF aim(at.left() + at.width() * layout.aim, at.center().y());
    const QPointF half(size.width() / 2, size.height() / 2);

    // Moves the box sideways so that the arrow's share of it meets the aim. With a width of 400
    // and kLeft, the centre goes 0.5 * (400 - 112) = 144 to the right, which leaves the aim 56
    // from the left edge. For Left and Right the switch replaces this x.
    QPointF centre(aim.x() + (kCenter - layout.arrow) * (size.width() - 2 * kArrowInset), aim.y());
    switch (layout.side) {
        case Side::Bot: centre.setY(at.bottom() + kGap + half.y()); break;
        case Side::Top: centre.setY(at.top() - kGap - half.y()); break;
        case Side::Left: centre.setX(at.left() - kGap - half.x()); break;
        case Side::Right: centre.setX(at.right() + kGap + half.x()); break;
        case Side::Over: break;
    }
    // The inset covers half the box and the margin: on a screen 1080 wide, a box of 400 has its
    // centre between 224 and 856.
    centre = {Within(centre.x(), screen.left(), screen.right(), half.x() + kScreenMargin),
              Within(centre.y(), screen.top(), screen.bottom(), half.y() + kScreenMargin)};

    const QRectF box(centre - half, size);
    // Measured from the aim, not the centre, as the box may have been pushed: with the aim at 30
    // and the box starting at 24, the arrow sits at 80.
    const double x = Within(aim.x(), box.left(), box.right(), kArrowInset);
    const double y = Within(aim.y(), box.top(), box.bottom(), kArrowInset);
    switch (layout.side) {
        case Side::Bot: return {box, QPointF(x, box.top())};
        case Side::Top: return {box, QPointF(x, box.bottom())};
        case Side::Left: return {box, QPointF(box.right(), y)};
        case Side::Right: return {box, QPointF(box.left(), y)};
        case Side::Over: break;
    }
    return {box, std::nullopt};
}

}  // namespace zidu
