/*
 * Steps that move, reparent, switch or tween a property of an item. Begin() records the starting
 * value or makes an immediate change, and Apply() works out each frame from that start and the
 * progress alone, so frames may be skipped without drift.
 */
#include "platform/ui/feedback/motion_steps.h"

#include <cmath>

#include "platform/engine/ease.h"

namespace zidu {
namespace {

constexpr double kDefaultDuration = 0.25;

// The cast in Along() needs both enums in the same order; this checks the last entry.
static_assert(static_cast<Ease>(TweenStep::OutBack) == Ease::OutBack);

double Along(TweenStep::Curve curve, double progress) {
    return Eased(static_cast<Ease>(curve), progress);
}

// The position at which `item`, as a child of `parent`, has its centre on that of `mark`.
QPointF CentredOn(const QQuickItem& mark, const QQuickItem& item, const QQuickItem* parent) {
    return mark.mapToItem(parent, mark.boundingRect().center()) - item.boundingRect().center();
}

}  // namespace

TweenStep::TweenStep(const QString& member) : member_(member) { set_duration(kDefaultDuration); }

void TweenStep::Begin(bool reverse) {
    name_ = member().toUtf8();
    if (!std::isnan(from())) {
        start_ = from();
    } else if (target() != nullptr && !reverse) {
        start_ = target()->property(name_).toDouble();
    }
}

void TweenStep::Apply(double progress) {
    if (target() != nullptr) {
        // With punch, progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
        const double outwards = punch() ? 1 - std::abs(2 * progress - 1) : progress;
        target()->setProperty(name_, std::lerp(start_, to(), Along(ease(), outwards)));
    }
}

MoveStep::MoveStep() { set_duration(kDefaultDuration); }

void MoveStep::Begin(bool reverse) {
    if (target() != nullptr && !reverse) {
        start_ = target()->position();
    }
}

void MoveStep::Apply(double progress) {
    if (QQuickItem* item = target()) {
        // Worked out anew each frame, so a destination that moves is followed.
        const QPointF end =
            destination() != nullptr ? CentredOn(*destination(), *item, item->parentItem()) : to();
        const double t = Along(ease(), progress);
        // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, where the whole bend is added.
        item->setPosition(start_ + (end - start_) * t + bend() * 4 * t * (1 - t));
    }
}

void ReparentStep::Begin(bool /*reverse*/) {
    if (target() != nullptr && destination() != nullptr) {
        // Must come before the change of parent, as the mapping goes through the old one.
        const QPointF position = CentredOn(*target(), *target(), destination());
        target()->setParentItem(destination());
        target()->setPosition(position);
    }
}

void SwitchStep::Begin(bool reverse) {
    if (target() != nullptr) {
        target()->setVisible(visible() != reverse);
    }
}

}  // namespace zidu
