#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/components/card_views.h"
#include "table/cards/card_drag_handler.h"
#include "table/cards/card_object.h"
#include "table/cards/card_pile_view.h"

namespace zidu {

class CardsPile;

// The place that a pile gives a card.
struct CardSlot {
    Pose pose;
    double z = 0;
    bool faceDown = false;
    bool buried = false;  // not drawn, once it has arrived
};

// One playing card, which mirrors its entity for one hand:
//     CardViewScript::FromTemplate().InstantiateCards(entity);
class CardViewScript : public CardObject {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(QString, cardSprite)
    ZIDU_PROPERTY(QString, cardBack)
    // The back of the seat it is dealt to, which it takes as it leaves the deck.
    ZIDU_PROPERTY(QString, holderBack)
    // The back that it showed before, laid over the new one while that fades in.
    ZIDU_PROPERTY(QString, formerBack)
    ZIDU_PROPERTY(double, formerBackOpacity)
    ZIDU_PROPERTY(bool, dark)
    // It is winning the trick, or the rules point it out.
    ZIDU_PROPERTY(bool, highlight)
    // One more tap plays it.
    ZIDU_PROPERTY(bool, picked)
    // The local player may see its face, though its pile may hide it all the same.
    ZIDU_PROPERTY(bool, revealed)

public:
    // A new card on the deck's place, in no pile yet.
    static CardViewScript& FromTemplate();
    // Takes every card off the table. Those in sight fade where they lie, holding nothing of the
    // game while they do, and are gone after it.
    static void DestroyAll();

    // `entity` must have its CardId. Binding the last card raises AllCardInstantiated.
    void InstantiateCards(GameEntity entity);

    GameEntity entity() const { return entity_; }
    // The card's id.
    int index() const { return index_; }

    // None while it lies in no pile.
    const std::optional<Pose>& slot() const { return slot_; }
    // With no time to take, it is there at once.
    void TakeSlot(const CardSlot& slot, Seconds span);
    void LeaveSlot();

    // A card always makes the same one of these sounds.
    void PlayOneOf(std::span<const std::string_view> sounds) const;

    // Whether its face, without the shadow around it, covers a point of its parent.
    bool FaceHolds(QPointF point) const;
    // From its slot to where it has been lifted, in its parent's coordinates.
    QPointF Lift() const;
    bool contains(const QPointF& point) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    template <class... Flags>
    void RefreshWith();
    void Refresh();
    void OnCardClickState(ClickedCardKind state);
    void ShowHolderBack();
    Tween FadeOut();
    void FadeAway();
    QPointF PointerInWorld(const QMouseEvent& event) const;
    const CardsPile& OwnHand() const;

    GameEntity entity_;
    int index_ = 0;
    std::optional<Pose> slot_;
    Tween backChange_;
    double slotZ_ = 0;
    bool faceDown_ = true;  // its pile hides the face all the same
    bool buried_ = false;
    bool gone_ = false;  // the match is over
    bool lifted_ = false;
    CardPileView cardPileView_{*this};
    CardDragHandlerScript dragHandler_{*this};
};

// Whether the local player's seat holds, played or won the card.
bool IsOwnCard(GameEntity card);

}  // namespace zidu
