#pragma once

#include "platform/ui/ui_view.h"
#include "shell/services/tooltip_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The tooltip's layer over the whole scene. A tooltip goes at the next press, when another view
// shows, or after a while.
class TooltipService : public UiView, public Registered<ITooltipService> {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)
    // Each has an `icon` and a `text`.
    ZIDU_PROPERTY(QVariantList, rows)
    ZIDU_PROPERTY(bool, warning)
    // Bound by the layout to what the text or the rows need.
    ZIDU_PROPERTY(QSizeF, boxSize)
    ZIDU_PROPERTY(QRectF, box)
    ZIDU_PROPERTY(bool, hasArrow)
    ZIDU_PROPERTY(QPointF, arrow)

public:
    using ITooltipService::ShowRewardTooltip;
    using ITooltipService::ShowTextTooltip;

    void ShowRewardTooltip(std::span<const economy::Exchange> payout, std::string_view spriteKey,
                           const QQuickItem* position, TooltipType type) override;
    void ShowTextTooltip(const QString& tooltipText, const QQuickItem* position,
                         TooltipType type) override;

    Q_INVOKABLE void HideTooltip() { Hide(); }

protected:
    void OnCreate() override;

private:
    void Present(const QString& tooltipText, const QVariantList& payoutRows,
                 const QQuickItem* position, TooltipType type);
    void SetPos();

    TooltipType type_{};
    std::optional<QRectF> target_;
    Tween timeout_;
};

// Opens a text tooltip below itself.
class TooltipTrigger : public View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, tooltipText)

public:
    Q_INVOKABLE void ShowTooltip();
};

}  // namespace zidu
