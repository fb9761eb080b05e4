#pragma once

namespace zidu {

// What the match flow calls when a hand or a match ends, or a match is left or paused.
class IGameController {
public:
    virtual ~IGameController() = default;

    // Empties the piles, destroys the card objects and unlinks the seats' widgets.
    virtual void ReadyGameForResetContext() = 0;
    virtual void UnlinkObjectLinkToPlayer() = 0;

    // Destroys every game entity, drops what the reactive systems of all worlds had collected, and
    // lets the views subscribe again.
    virtual void ResetGameContext() = 0;

    // Writes the keys of one hand back to their empty values.
    virtual void ClearRoomProperties() = 0;
    virtual void DisconnectFromRoomServer() = 0;
};

}  // namespace zidu
