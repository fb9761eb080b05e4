/*
 * Presents a text or a list of rewards in a single box that each new call takes over. The public
 * calls only prepare the content; Present records the type and target, places the box, shows it
 * and sets the timer that hides it. Placement is left to PlaceTooltip, which SetPos calls with the
 * current size, both from Present and on a change of size. A newly shown view hides the tooltip
 * early.
 */
#include "services/tooltips/tooltip_service.h"

#include "platform/ui/navigation.h"
#include "services/tooltips/tooltip_layout.h"
#include "shell/format/number_formatter.h"

namespace zidu {
namespace {

constexpr Seconds kReadingTime = 5s;

// Reads through the definition pointer without a check, so it must be set. A missing sprite
// property yields an empty icon name. Currencies show the bare amount, anything else has an "x" in
// front.
QVariantMap PayoutRow(const economy::Exchange& exchange, std::string_view spriteKey) {
    const economy::TradableDefinition& definition = *exchange.tradableDefinition;
    const std::string icon = definition.HasStaticProperty(spriteKey)
                                 ? definition.GetStaticProperty(spriteKey).AsString()
                                 : "";
    const bool isCurrency = dynamic_cast<const economy::Currency*>(&definition) != nullptr;
    return {
        {"icon", QString::fromStdString(icon)},
        {"text", QString(isCurrency ? "%1" : "x  %1")
                     .arg(QString::fromStdString(NumberFormatter::GroupDigits(exchange.amount)))}};
}

}  // namespace

void TooltipService::OnCreate() {
    // New content can change the size after Present has placed the box, and this puts it right.
    connect(this, &TooltipService::boxSizeChanged, this, &TooltipService::SetPos);
    Navigation::instance().onViewShown.Subscribe(*this, [this](const ViewId&) { HideTooltip(); });
}

void TooltipService::ShowRewardTooltip(std::span<const economy::Exchange> payout,
                                       std::string_view spriteKey, const QQuickItem* position,
                                       TooltipType type) {
    QVariantList payoutRows;
    for (const economy::Exchange& exchange : payout) {
        payoutRows.push_back(PayoutRow(exchange, spriteKey));
    }
    Present({}, payoutRows, position, type);
}

void TooltipService::ShowTextTooltip(const QString& tooltipText, const QQuickItem* position,
                                     TooltipType type) {
    Present(tooltipText, {}, position, type);
}

void TooltipService::Present(const QString& tooltipText, const QVariantList& payoutRows,
                             const QQuickItem* position, TooltipType type) {
    InstantHide();
    type_ = type;
    // Forgets the target of the previous tooltip, so that a call without a position is centred on
    // the screen.
    target_.reset();
    if (position != nullptr) {
        // Fixed at the moment of showing, in the coordinates that SetPos uses for the box.
        target_ = mapRectFromItem(position, position->boundingRect());
    }
    set_warning(type == TooltipType::TextWarningSimple);
    set_text(tooltipText);
    set_rows(payoutRows);
    SetPos();
    Show();
    // The countdown starts afresh with each tooltip: one shown at 0 seconds and replaced at 3 is
    // hidden at 8, not at 5.
    timeout_.Stop();
    timeout_ = After(kReadingTime, [this] { HideTooltip(); });
}

void TooltipService::SetPos() {
    const TooltipPlace place = PlaceTooltip(type_, boxSize(), target_, boundingRect());
    set_box(place.box);
    set_hasArrow(place.arrow.has_value());
    // The property needs some point even when hasArrow is false, so it gets the box's middle.
    set_arrow(place.arrow.value_or(place.box.center()));
}

// The trigger passes itself as the position, so the tooltip is placed by its own rectangle.
void TooltipTrigger::ShowTooltip() {
    Guard([&] {
        Service<ITooltipService>().ShowTextTooltip(tooltipText(), this,
                                                   TooltipType::TextBotCenterGrowCenter);
    });
}

}  // namespace zidu
