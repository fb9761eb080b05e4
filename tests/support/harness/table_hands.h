#pragma once

#include <vector>

#include "shell/cards.h"
#include "support/harness/client.h"

// A person's hands at the table: everything here goes through real mouse events.
namespace zidu {

enum class PlayGesture { DoubleTap, TapAndArea, Drag };

// The ids of the cards that the player may play now, in ascending order. None while their hand is
// still being dealt or sorted.
std::vector<int> CardsReadyToPlay(Client& client);
// A point of the card that its neighbour in the hand does not cover.
QPointF GripOf(Client& client, int cardId);
// Takes a few frames, the last of which hands the card to the rules.
void PlayCard(Simulation& simulation, Client& client, int cardId, PlayGesture gesture);

bool CanPickTrump(Client& client);
void PickTrump(Client& client, ZiduType trump);

}  // namespace zidu
