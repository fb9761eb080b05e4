/*
 * Applies the texts that drive a hand: the hakem, the trump, whose turn it is, the turn's place in
 * the trick and the led suit. The readers share state through flags on players and values on game,
 * so order counts: ReadMustSetZidu and ReadTrumpClock look for the holder that ReadHakem set, and
 * ReadTurnClock for the one that ReadTurn set. A value that comes too late or does not concern
 * this client is accepted without effect.
 */
#include "match/rules/reader/key_rules.h"
#include "platform/rooms/room_client.h"
#include "shell/components/bots.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"

namespace zidu {
namespace {

struct PlayReader : KeyReader {
    bool ReadHakem() {
        const GameEntity hakem = NamedPlayer();
        // An empty text means no hakem and clears the flag; a text that names nobody is refused
        // and leaves the present one.
        if (!hakem && !value.empty()) {
            return false;
        }
        game.Holder<Hakem>().Clear<Hakem>();
        if (hakem) {
            hakem.Raise<Hakem>();
        }
        return true;
    }

    // Two clients may each name one before they hear of the other's; the first to arrive stands.
    bool ReadTrump() {
        const auto trump = ParseTrump(value);
        if (trump && !game.Has<Zidu>()) {
            game.Replace<Zidu>(*trump);
        }
        return trump.has_value();
    }

    bool ReadMustSetZidu() {
        const GameEntity hakem = game.Holder<Hakem>();
        if (hakem) {
            // The flag goes up only for "true" with no trump chosen. Other texts take it down, as
            // does a "true" that is read again after the choice.
            hakem.SetFlag<MustSetZidu>(value == "true" && !game.Has<Zidu>());
        }
        return static_cast<bool>(hakem);
    }

    // The key outlives the choice, and a rejoin reads it again.
    bool ReadTrumpClock() {
        const GameEntity hakem = game.Holder<Hakem>();
        return !hakem.Has<MustSetZidu>() || StartTimerFrom(hakem, value);
    }

    bool ReadDealOrder() {
        if (value == "true" && RoomClient::instance().IsMasterClient()) {
            game.Raise<DealOrder>();
        }
        return true;
    }

    bool ReadTurn() {
        if (value.empty()) {
            game.Holder<Turn>().Clear<Turn>();
            return true;
        }
        const GameEntity player = NamedPlayer();
        if (!player) {
            return false;
        }
        // Cleared even if the same player has the turn again, as a trick's winner may, so that the
        // raise below counts as a new turn.
        game.Holder<Turn>().Clear<Timer, Turn, CanSetInput>();
        // A bot timer already running for this very player is kept.
        if (const GameEntity thinker = game.Holder<BotActionTimer>(); thinker != player) {
            thinker.Clear<BotActionTimer>();
        }
        player.Raise<Turn>();
        if (player.Has<Self>()) {
            player.Clear<BotPlayer>();
            // Online, getting the turn does not by itself open input here.
            if (core.Has<OfflineGame>()) {
                player.Raise<CanSetInput>();
            }
        }
        return true;
    }

    bool ReadTurnClock() {
        const GameEntity player = game.Holder<Turn>();
        return !core.Has<OnlineGame>() || !player || StartTimerFrom(player, value);
    }

    bool ReadTurnCounter() {
        const auto position = ParseNumber(value, 1, kSeatCount);
        if (!position) {
            return false;
        }
        // Position 1 opens a trick, so the last trick's suit must not bind its first card.
        if (*position == 1) {
            game.Replace<Zamine>(CardSymbolType::None);
        }
        game.Replace<TurnCounter>(*position);
        return true;
    }

    // The last trick's suit is cleared a step after the trick, and a rejoin can fall in between.
    bool ReadLedSuit() {
        const auto suit = ParseLedSuit(value);
        if (suit) {
            game.Replace<Zamine>(game.Count<GroundPileState>() > 0 ? *suit : CardSymbolType::None);
        }
        return suit.has_value();
    }

    // Seats start at 1, so 0 stands for a text that names none.
    GameEntity NamedPlayer() const { return PlayerAt(ParseSeat(value).value_or(0)); }
};

constexpr KeyRule<PlayReader> kRules[]{
    {Keys::Hakem, kAlways, &PlayReader::ReadHakem},
    {Keys::Zidu, kUnlessEmpty, &PlayReader::ReadTrump},
    {Keys::MustSetZidu, kUnlessEmpty, &PlayReader::ReadMustSetZidu},
    {Keys::StartTimeOfSetZidu, kUnlessEmpty, &PlayReader::ReadTrumpClock},
    {Keys::dealOrder, kUnlessEmpty, &PlayReader::ReadDealOrder},
    {Keys::turn, kInAHand, &PlayReader::ReadTurn},
    {Keys::StartTurnTime, kInAHand, &PlayReader::ReadTurnClock},
    {Keys::turnCounter, kUnlessEmpty, &PlayReader::ReadTurnCounter},
    {Keys::Zamine, kUnlessEmpty, &PlayReader::ReadLedSuit},
};

}  // namespace

bool ApplyPlayKey(RoomKey key, std::string_view value) { return ApplyByRule(kRules, key, value); }

}  // namespace zidu
