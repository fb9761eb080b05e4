/*
 * Reduces a match to one comparable value, read either from the room's property table or from a
 * client's live entities. Both overloads of PictureOf spell a card's place the same way, as a zone
 * word plus a seat number such as "hand1", and fill the scores in the same order. A picture of the
 * room can therefore be compared with one of a client by ==, and a failed comparison prints
 * through PrintTo.
 */
#pragma once

#include <map>
#include <ostream>

#include "match/rules/match_access.h"
#include "match/rules/room_values.h"
#include "platform/rooms/room_client.h"
#include "shell/components/deal.h"
#include "shell/components/turns.h"
#include "shell/room_properties_keys.h"
#include "support/harness/client.h"

namespace zidu {

// What a player must find unchanged after an interruption.
struct MatchPicture {
    bool operator==(const MatchPicture&) const = default;

    // A card that lies in no hand, on no table pile and in no won pile has no entry.
    std::map<int, std::string> cards;  // where each lies, by id
    std::string trump;
    std::array<int, 4> scores{};
};

inline void PrintTo(const MatchPicture& picture, std::ostream* out) {
    for (const auto& [id, place] : picture.cards) {
        *out << id << ':' << place << ' ';
    }
    *out << "trump " << picture.trump << " scores " << ListText(picture.scores);
}

inline MatchPicture PictureOf(const PropertyTable& room) {
    namespace Keys = RoomPropertiesKeys;
    MatchPicture picture{.trump = std::string(TextAt(room, Keys::Zidu))};
    for (const auto& [zone, keys] :
         {std::pair{"hand", Keys::kHands}, std::pair{"table", Keys::kGrounds},
          std::pair{"won", Keys::kOuts}}) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const std::vector<int> ids = ParseCards(TextAt(room, keys[seat - 1])).value();
            for (const int id : ids) {
                // Appending instead of assigning makes a card listed twice stand out: in seat 1's
                // hand and on its table pile it reads "hand1table1", which matches no proper
                // place.
                picture.cards[id] += zone + std::to_string(seat);
            }
        }
    }
    // The order must stay that of the other overload: tricks of teams 1 and 2, then their hand
    // points. std::stoi throws on empty text, so the room must already hold the four scores.
    std::ranges::transform(std::array{Keys::FirstTeamSetScore, Keys::SecondTeamSetScore,
                                      Keys::FirstTeamRoundScore, Keys::SecondTeamRoundScore},
                           picture.scores.begin(),
                           [&](RoomKey key) { return std::stoi(std::string(TextAt(room, key))); });
    return picture;
}

inline MatchPicture PictureOf(Client& client) {
    // The helpers below take no client, so its engine has to be the current one while they run.
    const Engine::Scope scope(client.engine());
    GameContext& game = client.contexts().game;
    MatchPicture picture{.scores = {TricksOf(1), TricksOf(2), HandPointsOf(1), HandPointsOf(2)}};
    if (const Zidu* trump = game.Find<Zidu>()) {
        picture.trump = std::to_string(static_cast<int>(trump->value));
    }
    for (const GameEntity card : game.With<CardId>()) {
        const char* zone = card.Has<HandState>()         ? "hand"
                           : card.Has<GroundPileState>() ? "table"
                           : card.Has<OutStatePile>()    ? "won"
                                                         : nullptr;
        if (zone != nullptr) {
            picture.cards[card.Get<CardId>().value] = zone + std::to_string(HolderOf(card));
        }
    }
    return picture;
}

// The steps of one hand that is not the last.
inline constexpr MatchStep kStepsOfAHand[]{
    MatchStep::Deck,       MatchStep::Hakem,     MatchStep::Draw, MatchStep::Trump,
    MatchStep::Deal,       MatchStep::FirstTurn, MatchStep::Play, MatchStep::NextTurn,
    MatchStep::EndOfTrick, MatchStep::EndOfHand, MatchStep::Reset};

}  // namespace zidu
