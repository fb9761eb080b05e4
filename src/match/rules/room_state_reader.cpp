#include "match/rules/room_state_reader.h"

#include <limits>

#include "match/rules/card_rules.h"
#include "match/rules/match_access.h"
#include "match/rules/room_values.h"
#include "platform/rooms/room_client.h"
#include "shell/components/bots.h"
#include "shell/components/card_views.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/seats.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/room_properties_keys.h"
#include "shell/seat.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

// One change, and a rule for each kind of key. A rule checks the whole value before it acts.
struct Change : WorldAccess {
    RoomKey key;
    std::string_view value;

    bool ReadStart() {
        if (value == "true" && !IsMatchOnHold() && !game.Has<Start>()) {
            game.Raise<CreateStart>().Replace<Timer>(0.0);
        }
        return true;
    }

    template <int team, class TeamFlag>
    bool ReadTeam() {
        const auto userIds = ParseTeam(value);
        if (!userIds) {
            return false;
        }
        GameContext::Group members;
        for (const std::string_view userId : *userIds) {
            const GameEntity player = game.EntityWith<&Player::UserId>(userId);
            if (!player || TeamOf(SeatOf(player)) != team) {
                return false;
            }
            members.push_back(player);
        }
        for (const GameEntity player : members) {
            player.Raise<TeamFlag>();
            player.Replace<Team>(team);
        }
        return true;
    }

    template <class Counter, int low, int high>
    bool ReadNumber() {
        const auto number = ParseNumber(value, low, high);
        if (number) {
            core.Replace<Counter>(*number);
        }
        return number.has_value();
    }

    bool ReadHakem() {
        const GameEntity hakem = NamedPlayer();
        if (!hakem && !value.empty()) {
            return false;
        }
        game.Holder<Hakem>().Clear<Hakem>();
        if (hakem) {
            hakem.Raise<Hakem>();
        }
        return true;
    }

    bool ReadTrump() {
        const auto trump = ParseTrump(value);
        if (trump) {
            game.Replace<Zidu>(*trump);
        }
        return trump.has_value();
    }

    bool ReadMustSetZidu() {
        const GameEntity hakem = game.Holder<Hakem>();
        if (hakem) {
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

    bool ReadDeck() {
        const auto cards = ParseCards(value);
        if (!cards) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id);
            card.Clear<HandState, OutStatePile, GroundPileState>().Raise<DeckState>();
            ShowBackOf(game.Holder<Self>(), card);
        }
        return true;
    }

    template <int seat>
    bool ReadHand() {
        const GameEntity player = PlayerAt(seat);
        const auto cards = ParseCards(value);
        if (!player || !cards || cards->size() > kCardsPerSuit) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id).template Replace<PlayerId>(seat);
            card.Clear<OutStatePile, DeckState, GroundPileState, HandState>().Raise<HandState>();
            ShowBackOf(player, card);
        }
        player.Replace<PlayerHandCards>(*cards);
        game.Raise<AllCardInHand>();
        if (game.Has<ReconnectGame>()) {
            game.Raise<MoveCardsInReconnect>();
        }
        return true;
    }

    template <int seat>
    bool ReadTableCard() {
        const GameEntity player = PlayerAt(seat);
        const auto id = ParseNumber(value, 1, kCardCount);
        if (!player || !id) {
            return false;
        }
        if (const GameEntity card = CardWith(*id); !card.Has<OutStatePile>()) {
            card.Clear<HandState, DeckState>().Raise<GroundPileState>().Replace<PlayerId>(seat);
            ShowBackOf(player, card);
        }
        return true;
    }

    template <int seat>
    bool ReadWonPile() {
        const auto cards = ParseCards(value.substr(value.starts_with(',') ? 1 : 0));
        if (!PlayerAt(seat) || !cards) {
            return false;
        }
        for (const int id : *cards) {
            const GameEntity card = CardWith(id).template Replace<PlayerId>(seat);
            card.Clear<DeckState, GroundPileState, HandState>().Raise<OutStatePile>();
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
        game.Holder<Turn>().Clear<Timer, Turn, CanSetInput>();
        if (const GameEntity thinker = game.Holder<BotActionTimer>(); thinker != player) {
            thinker.Clear<BotActionTimer>();
        }
        player.Raise<Turn>();
        if (player.Has<Self>()) {
            player.Clear<BotPlayer>();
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

    // A master that has lost its link unawares plays on from its echoes. The match ends, and pays,
    // only on points that the room has taken.
    template <class Points>
    bool ReadHandPoints() {
        if (!ReadNumber<Points, 0, kMaxHandPoints>()) {
            return false;
        }
        const Room* room = RoomClient::instance().CurrentRoom();
        const bool confirmed = room != nullptr && TextAt(room->properties, key) == value;
        if (confirmed && core.Get<Points>().value >= MatchTarget()) {
            core.Raise<CreateEndRound>().Replace<CoreTimer>(0.0);
        }
        return true;
    }

    bool ReadWinner() {
        const auto team = ParseNumber(value, 1, 2);
        if (!team) {
            return false;
        }
        if (!core.Has<EndMatch>()) {
            core.Set<EndMatch>(*team);
        }
        for (const GameEntity player : game.EntitiesWith<&Team::value>(*team)) {
            player.Raise<Winner>();
        }
        core.Holder<EndMatch>().Replace<CoreTimer>(0.0);
        return true;
    }

    bool ReadQuitter() {
        core.Replace<PlayerLeaveTheGame>(std::string(value));
        return true;
    }

    bool ReadFirstMaster() {
        if (core.Has<OnlineGame>()) {
            game.Replace<LastMasterClientUserId>(std::string(value));
        }
        return true;
    }

    bool ReadBotSeats() {
        const auto marks = ParseBotSeats(value);
        if (marks && core.Has<OnlineGame>()) {
            game.Replace<DicPlayers>(*marks);
        }
        return marks.has_value();
    }

    GameEntity NamedPlayer() const { return PlayerAt(ParseSeat(value).value_or(0)); }
    GameEntity CardWith(int id) const { return game.EntityWith<&CardId::value>(id); }

    static void ShowBackOf(GameEntity player, GameEntity card) {
        if (const Spot* spot = player.Find<Spot>(); spot != nullptr && spot->value != nullptr) {
            card.Replace<BackCardPlayerId>(spot->value->BakCard);
        }
    }
};

enum Condition {
    kAlways = 0,
    kUnlessEmpty = 1 << 0,
    kInAHand = 1 << 1,  // the hand has started and its cards exist
    kPile = kUnlessEmpty | kInAHand,
};

struct Rule {
    RoomKey key;
    Condition condition;
    bool (Change::*read)();
};

constexpr int kAnyCount = std::numeric_limits<int>::max() - 1;

constexpr Rule kRules[]{
    {Keys::StartGame, kAlways, &Change::ReadStart},
    {Keys::FirstTeam, kAlways, &Change::ReadTeam<1, TeamOne>},
    {Keys::SecondeTeam, kAlways, &Change::ReadTeam<2, TeamTow>},
    {Keys::NextHakem, kAlways, &Change::ReadNumber<NextHakem, 1, kSeatCount>},
    {Keys::Hakem, kAlways, &Change::ReadHakem},
    {Keys::Zidu, kUnlessEmpty, &Change::ReadTrump},
    {Keys::MustSetZidu, kUnlessEmpty, &Change::ReadMustSetZidu},
    {Keys::StartTimeOfSetZidu, kUnlessEmpty, &Change::ReadTrumpClock},
    {Keys::deckCard, kPile, &Change::ReadDeck},
    {Keys::Hand1Card, kPile, &Change::ReadHand<1>},
    {Keys::Hand2Card, kPile, &Change::ReadHand<2>},
    {Keys::Hand3Card, kPile, &Change::ReadHand<3>},
    {Keys::Hand4Card, kPile, &Change::ReadHand<4>},
    {Keys::dealOrder, kUnlessEmpty, &Change::ReadDealOrder},
    {Keys::ground1Card, kPile, &Change::ReadTableCard<1>},
    {Keys::ground2Card, kPile, &Change::ReadTableCard<2>},
    {Keys::ground3Card, kPile, &Change::ReadTableCard<3>},
    {Keys::ground4Card, kPile, &Change::ReadTableCard<4>},
    {Keys::Player1Out, kPile, &Change::ReadWonPile<1>},
    {Keys::Player2Out, kPile, &Change::ReadWonPile<2>},
    {Keys::Player3Out, kPile, &Change::ReadWonPile<3>},
    {Keys::Player4Out, kPile, &Change::ReadWonPile<4>},
    {Keys::turn, kInAHand, &Change::ReadTurn},
    {Keys::StartTurnTime, kInAHand, &Change::ReadTurnClock},
    {Keys::turnCounter, kUnlessEmpty, &Change::ReadTurnCounter},
    {Keys::Zamine, kUnlessEmpty, &Change::ReadLedSuit},
    {Keys::FirstTeamSetScore, kAlways, &Change::ReadNumber<FirstTeamScore, 0, kTricksToWin>},
    {Keys::SecondTeamSetScore, kAlways, &Change::ReadNumber<SecondTeamScore, 0, kTricksToWin>},
    {Keys::FirstTeamRoundScore, kAlways, &Change::ReadHandPoints<FirstTeamRound>},
    {Keys::SecondTeamRoundScore, kAlways, &Change::ReadHandPoints<SecondTeamRound>},
    {Keys::Round, kAlways, &Change::ReadNumber<TotalRound, 0, kAnyCount>},
    {Keys::Set, kAlways, &Change::ReadNumber<TotalSet, 0, kCardsPerSuit>},
    {Keys::QuitedPlayer, kUnlessEmpty, &Change::ReadQuitter},
    {Keys::LastMasterClinetUserId, kUnlessEmpty, &Change::ReadFirstMaster},
    {Keys::DicPlayers, kUnlessEmpty, &Change::ReadBotSeats},
    {Keys::EndMatch, kAlways, &Change::ReadWinner},
};

}  // namespace

bool ApplyRoomProperty(RoomKey key, std::string_view value) {
    const auto* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                    [key](const Rule& each) { return each.key == key; });
    if (rule == std::end(kRules) || ((rule->condition & kUnlessEmpty) != 0 && value.empty())) {
        return true;
    }
    Change change{{}, key, value};
    const bool inAHand = change.game.Has<Start>() && change.game.Count<CardId>() == kCardCount;
    if ((rule->condition & kInAHand) != 0 && !inAHand) {
        return true;
    }
    return (change.*rule->read)();
}

}  // namespace zidu
