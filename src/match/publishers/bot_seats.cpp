/*
 * Keeps the room's list of bot seats, in which a nonzero entry means that a bot plays the seat.
 * One seat is changed by reading the latest list, altering its entry and writing it back; the
 * whole list can also be rebuilt from who is present. Either way an unchanged list is not sent
 * again.
 */
#include "match/publishers/bot_seats.h"

#include "match/publishers/publisher.h"
#include "rooms/seats/seating.h"
#include "shell/components/match.h"
#include "shell/components/players.h"

namespace zidu {
namespace {

void PublishIfChanged(const std::vector<int>& seats) {
    if (std::string text = ListText(seats); text != LatestText(Keys::DicPlayers)) {
        Publish(Keys::DicPlayers, std::move(text));
    }
}

}  // namespace

bool IsPlayedByBot(GameEntity player) {
    const auto seats = ParseBotSeats(LatestText(Keys::DicPlayers));
    // Seats count from 1 and entries from 0: with the entries 0, 1, 0, 0, seat 2 reads entry 1 and
    // is a bot's. Offline, or with an unreadable list, the player's own flag decides.
    return seats && Contexts::SharedInstance().core.Has<OnlineGame>()
               ? seats->at(SeatOf(player) - 1) != 0
               : player.Has<BotPlayer>();
}

void PublishBotSeat(std::string_view userId, bool playedByBot) {
    const GameEntity player = Contexts::SharedInstance().game.EntityWith<&Player::userId>(userId);
    auto seats = ParseBotSeats(LatestText(Keys::DicPlayers));
    if (!player) {
        Log::Warning("A member of the room has no seat");
    } else if (!seats) {
        Log::Warning("The room's list of bot seats is not four integers");
    } else {
        seats->at(SeatOf(player) - 1) = playedByBot ? 1 : 0;
        PublishIfChanged(*seats);
    }
}

void PublishBotSeatsOfRoom() {
    // The room is dereferenced untested, so call this only while in one.
    const Room& room = *RoomClient::instance().CurrentRoom();
    // Entries start at 0, so a seat without a player entity is not given to a bot.
    std::vector<int> seats(kSeatCount);
    for (const GameEntity player : Contexts::SharedInstance().game.With<Player>()) {
        seats.at(SeatOf(player) - 1) = IsPresent(room, player.Get<Player>().userId) ? 0 : 1;
    }
    PublishIfChanged(seats);
}

}  // namespace zidu
