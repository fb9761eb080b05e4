#pragma once

#include "shell/scene_view.h"
#include "table/cards/cards_pile.h"

namespace zidu {

// The table itself: its picture, its deck, and the parent of every card.
class GameBorderView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(QString, background)
    ZIDU_PROPERTY(zidu::CardsPile*, deck)
    ZIDU_PROPERTY(QQmlComponent*, cardTemplate)
    // The picture of the suit to follow; empty until a card is led.
    ZIDU_PROPERTY(QString, ledSuit)

public:
    void CreateAnyView() override;

protected:
    void OnCreate() override;
};

}  // namespace zidu
