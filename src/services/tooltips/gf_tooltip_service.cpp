/*
 * Shows one tooltip at a time, holding either a text or rows of rewards. Both ways of showing it
 * end in Present, which keeps the type and target, fills the box and starts the countdown. SetPos
 * turns that state into the places of box and arrow, and does so again when the box changes size.
 * The tooltip goes when its time is up or a view is shown.
 */
#include "services/tooltips/gf_tooltip_service.h"

#include "platform/ui/navigation.h"
#include "services/tooltips/tooltip_layout.h"
#include "shell/format/number_formatter.h"

namespace zidu {
namespace {

constexpr Seconds kReadingTime = 5s;

// The exchange must have a definition, as it is dereferenced unchecked. Without the sprite
// property the icon name is empty, and only something other than a currency gets an "x" before its
// amount.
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

void GFTooltipService::OnCreate() {
    // The size depends on the content, so the place is worked out again whenever it changes.
    connect(this, &GFTooltipService::boxSizeChanged, this, &GFTooltipService::SetPos);
    Navigation::instance().onViewShown.Subscribe(*this, [this](const ViewId&) { HideTooltip(); });
}

void GFTooltipService::ShowRewardTooltip(std::span<const economy::Exchange> payout,
                                         std::string_view spriteKey, const QQuickItem* position,
                                         GFTooltipType type) {
    QVariantList payoutRows;
    for (const economy::Exchange& exchange : payout) {
        payoutRows.push_back(PayoutRow(exchange, spriteKey));
    }
    Present({}, payoutRows, position, type);
}

void GFTooltipService::ShowTextTooltip(const QString& tooltipText, const QQuickItem* position,
                                       GFTooltipType type) {
    Present(tooltipText, {}, position, type);
}

void GFTooltipService::Present(const QString& tooltipText, const QVariantList& payoutRows,
                               const QQuickItem* position, GFTooltipType type) {
    InstantHide();
    // Type and target are set before the text and rows, since a change of size makes SetPos read
    // them.
    type_ = type;
    target_.reset();
    if (position != nullptr) {
        // A copy in this item's own coordinates; if the target moves later, the tooltip does not
        // follow it.
        target_ = mapRectFromItem(position, position->boundingRect());
    }
    set_warning(type == GFTooltipType::TextWarningSimple);
    set_text(tooltipText);
    set_rows(payoutRows);
    SetPos();
    Show();
    // Otherwise a tooltip shown 3 seconds after another would be hidden by the earlier timer after
    // 2 seconds instead of 5.
    timeout_.Stop();
    timeout_ = After(kReadingTime, [this] { HideTooltip(); });
}

void GFTooltipService::SetPos() {
    const TooltipPlace place = PlaceTooltip(type_, boxSize(), target_, boundingRect());
    set_box(place.box);
    set_hasArrow(place.arrow.has_value());
    // Without an arrow, the middle of the box merely fills the property.
    set_arrow(place.arrow.value_or(place.box.center()));
}

void TooltipTrigger::ShowTooltip() {
    Guard([&] {
        Service<IGFTooltipService>().ShowTextTooltip(tooltipText(), this,
                                                     GFTooltipType::TextBotCenterGrowCenter);
    });
}

}  // namespace zidu
