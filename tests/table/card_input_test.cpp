/*
 * Drives the player's own hand through taps, double taps and drags in simulated time, then checks
 * both the entities' state and the piles that hold the card views. Most cases start from
 * SitDownToFirstTurn, when the hand is sorted and at rest, because the touch points are computed
 * from where the cards lie at that moment. After a gesture the simulation has to advance before
 * anything is checked.
 */
#include "platform/ui/localization.h"
#include "platform/ui/stage.h"
#include "shell/components/chat.h"
#include "table/cards/card_config_service.h"
#include "table/table_test.h"

namespace zidu {
namespace {

using enum ClickedCardKind;

// A spot well above the hand, whose touch points are sampled from y 1380 downwards in the test
// below.
constexpr QPointF kFelt{540, 930};

class CardInputTest : public TableTest {
protected:
    void Tap(int id) {
        player.TapAt(GripOf(player, id));
        simulation.Wait(0.3s);
    }
    // Compares the pose with the slot that the pile assigns, so a card still on its way back
    // counts as lifted too.
    static bool IsLifted(int id) { return Card(id).pose() != *Card(id).slot(); }
    static bool AtRest(const CardViewScript* card) {
        return !IsLifted(card->index()) && card->scale() == 1;
    }
};

TEST_F(CardInputTest, EachOfThirteenCardsIsOnScreenAndLiftsAlone) {
    SitDownToFirstTurn();
    const auto hand = SpotAt(0).handPile()->Cards();
    ASSERT_EQ(hand.size(), kCardsPerSuit);
    // With the hit area on for the whole hand, the result does not depend on which suit was led.
    for (const CardViewScript* card : hand) {
        card->entity().Raise<EnableCardHitArea>();
    }
    for (const CardViewScript* card : hand) {
        EXPECT_TRUE(card->parentItem()->boundingRect().contains(
            card->mapRectToItem(card->parentItem(), card->boundingRect())));
        // The earlier card is not put back by hand: the next tap has to lower it, or two cards
        // would differ from their slots.
        Tap(card->index());
        for (const CardViewScript* other : hand) {
            EXPECT_EQ(IsLifted(other->index()), other == card) << other->index();
        }
    }
}

// A tap belongs to the card whose face is drawn there: one that may be played rises and takes the
// double tap's second tap wherever the first one found it; one that may not takes both, and does
// nothing.
TEST_F(CardInputTest, EachPointOfTheHandAnswersForTheCardDrawnThere) {
    SitDownToFirstTurn();
    // With input closed the taps still choose cards, but none is played. Every third card may not
    // be played.
    game().Holder<Self>().Clear<CanSetInput>();
    simulation.Step();
    // The last card of the pile is drawn on top, so in reversed order the first card that contains
    // a point is the one seen there.
    std::vector<CardViewScript*> topFirst = SpotAt(0).handPile()->Cards();
    std::ranges::reverse(topFirst);
    for (size_t i = 0; i < topFirst.size(); ++i) {
        // Of thirteen cards, those at 1, 4, 7 and 10 from the top stay blocked, so blocked and
        // playable cards overlap on both sides.
        if (i % 3 != 1) {
            topFirst[i]->entity().Raise<EnableCardHitArea>();
        }
    }
    const QQuickItem& canvas = Stage::instance(player.engine()).canvas();
    const auto drawnAt = [&](QPointF point) -> const CardViewScript* {
        for (const CardViewScript* card : topFirst) {
            // The point is mapped into the card's own coordinates, which accounts for the tilt
            // that the card has in the fan.
            if (card->boundingRect().contains(card->mapFromItem(&canvas, point))) {
                return card;
            }
        }
        return nullptr;
    };

    for (const char* language : {"en", "fa"}) {
        {
            const Engine::Scope scope(player.engine());
            Localization::instance().Select(language);
        }
        QStringList wrong;
        // The grid has 29 rows (1380 to 1772) and 78 columns (0 to 1078), so 2262 points are tried
        // in each language.
        for (int y = 1380; y < 1780; y += 14) {
            for (int x = 0; x < 1080; x += 14) {
                const QPointF point(x, y);
                // Found before the first tap, since that tap may lift the card away from the
                // point.
                const CardViewScript* drawn = drawnAt(point);
                player.TapAt(point);
                simulation.Wait(0.2s);
                player.TapAt(point);
                simulation.Step();
                for (const CardViewScript* card : topFirst) {
                    const bool chosen = card == drawn && card->entity().Has<EnableCardHitArea>();
                    if (StateOf(card->index()) != (chosen ? selected : normal)) {
                        // Misses are gathered so that a broken layout gives one message with the
                        // first eight points, not thousands.
                        wrong << QString("(%1, %2) card %3").arg(x).arg(y).arg(card->index());
                    }
                    // Choice, confirm area and poses all go back to the start, otherwise the next
                    // point would be judged against a hand that is still lifted.
                    card->entity().Replace<CardClickState>(normal);
                }
                game().Clear<EnableSelectableArea>();
                ASSERT_TRUE(
                    simulation.RunUntil([&] { return std::ranges::all_of(topFirst, AtRest); }));
            }
        }
        EXPECT_TRUE(wrong.empty()) << language << ": " << wrong.size() << " wrong, as "
                                   << wrong.mid(0, 8).join(", ").toStdString();
    }
}

TEST_F(CardInputTest, ADoubleTapOnACardsFootPlaysItThoughTheCardHasRisen) {
    const int id = SitDownToFirstTurn().back();
    // Low on the card, where the finger may no longer be over it once the first tap has raised it.
    const QPointF foot = GripOf(player, id) + QPointF(10, 140);
    for (int tap = 0; tap < 2; ++tap) {
        player.TapAt(foot);
        simulation.Wait(0.3s);
    }
    EXPECT_FALSE(IsInHand(id));
}

TEST_F(CardInputTest, OnlyADropAboveTheLinePlays) {
    const int id = SitDownToFirstTurn().front();
    // Frame y grows downwards, so adding 4 below means a drop just short of the line and
    // subtracting 4 one just past it.
    const QPointF line = WorldToFrame({0, CardConfigService::instance().cardSelectedOffset});
    // The card keeps its place under the finger, and it is the card that crosses the line.
    const auto dragCentreTo = [&](QPointF to) {
        const QPointF grip = GripOf(player, id);
        // Ends the finger where the card's centre lands on the target. With the centre at y 100,
        // the grip at 130 and a target of 200, the finger goes to 200 - (100 - 130) = 230.
        player.Drag(grip, to - (WorldToFrame(Card(id).pose().position) - grip));
    };

    dragCentreTo(line + QPointF(0, 4));
    EXPECT_EQ(StateOf(id), scaled);
    // The card stays picked up above its slot after the short drop, which is why the next drag
    // asks for its grip anew.
    EXPECT_EQ(Card(id).pose().position,
              Card(id).slot()->position + QPointF(0, CardConfigService::instance().pickUpYOffset));

    dragCentreTo(line - QPointF(0, 4));
    EXPECT_FALSE(IsInHand(id));
    EXPECT_TRUE(SpotAt(0).groundPile()->Holds(Card(id)));
}

TEST_F(CardInputTest, ADragEndsWithoutAPlayWhenTheTurnPassesOrTheChatOpens) {
    const int id = SitDownToFirstTurn().front();
    // The second case takes the turn away and nothing gives it back, so it has to stay last.
    const std::function<void()> interruptions[] = {
        [&] { core().Raise<ChatViewShow>(); },
        [&] { game().Holder<Self>().Clear<Turn, CanSetInput>(); },
    };
    for (const auto& interrupt : interruptions) {
        player.Press(GripOf(player, id));
        player.Move(kFelt);
        ASSERT_TRUE(game().Has<CardDragged>());
        interrupt();
        // The interruption is processed while the finger is still down; released in the same step,
        // the drop could be handled first.
        simulation.Step();
        player.Release(kFelt);
        simulation.Wait(0.5s);
        EXPECT_FALSE(game().Has<CardDragged>());
        EXPECT_TRUE(IsInHand(id) && SpotAt(0).handPile()->Holds(Card(id)));
        core().Clear<ChatViewShow>();
        simulation.Step();
    }
}

TEST_F(CardInputTest, ADropThatLosesToATimeOutGoesBackToTheHand) {
    SitDownToFirstTurn();
    const auto hand = SpotAt(0).handPile()->Cards();
    CardViewScript& dropped = *hand.front();
    CardViewScript& played = *hand.back();
    // Sets views and entities at odds: the dropped card's view is on the table while its entity is
    // in the hand, and the played card is the other way round. One step must bring the views back
    // in line with the entities.
    SpotAt(0).groundPile()->AddCard(dropped, true);
    game().Raise<SelectCardMovedToPile>();
    played.entity().Clear<HandState>().Raise<GroundPileState>();
    simulation.Step();

    EXPECT_EQ(SpotAt(0).groundPile()->Cards(), std::vector{&played});
    EXPECT_EQ(SpotAt(0).handPile()->Cards().front(), &dropped);
}

TEST_F(CardInputTest, TapsAreIgnoredWhileTheChatIsOpen) {
    const int id = SitDownToFirstTurn().front();
    core().Raise<ChatViewShow>();
    Tap(id);
    EXPECT_EQ(StateOf(id), normal);
}

TEST_F(CardInputTest, TheAreaDoesNotConfirmACardOfAnEarlierTurn) {
    const int id = SitDownToFirstTurn().front();
    Tap(id);
    PlayCard(simulation, player, id, PlayGesture::Drag);
    simulation.Wait(0.3s);
    AwaitOwnTurn();
    // The area still names the card played last turn. Without this check the tap below could pass
    // just because there was nothing to confirm.
    ASSERT_EQ(game().Get<EnableSelectableArea>().value, id);

    player.TapAt(kFelt);
    simulation.Wait(0.3s);
    // Input that is still open shows that the tap was not taken as a play.
    EXPECT_TRUE(game().Has<CanSetInput>());
}

}  // namespace
}  // namespace zidu
