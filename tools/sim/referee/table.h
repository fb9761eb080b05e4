#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "protocol/property_table.h"

namespace zidu::sim::referee {

// What one room's writes have made of its match, and the rule that the last of them broke.
class Table {
public:
    explicit Table(int target) : target_(target) {}

    // The first broken rule among one frame's writes, which reached the room at `time` from the
    // member whose user id is `writer`, when known.
    std::optional<std::string> Take(const PropertyTable& writes, Seconds time = {},
                                    std::string_view writer = {});
    // The match ended when it did: what is then still owed.
    std::optional<std::string> Close() const;
    // A team has the hand points that win.
    bool IsDecided() const;

    // One key, or a run of keys that stand for seats or teams.
    struct Rule {
        int firstKey;
        int lastKey;
        // `index` counts from 1 along the run; `value` is the written text.
        std::optional<std::string> (Table::*check)(int index, const std::string& value);
    };

private:
    static const Rule kRules[15];

    struct Play {
        int seat;
        int card;
    };

    void BeginHand();
    // The whole table written again, as an offline match is restored after a pause: it must be
    // the table as the room held it, and the match is judged on from there.
    std::optional<std::string> Restore(const PropertyTable& writes);
    std::optional<std::string> Start(int, const std::string& value);
    std::optional<std::string> NameHakem(int, const std::string& value);
    std::optional<std::string> NameNextHakem(int, const std::string& value);
    std::optional<std::string> AskForTrump(int, const std::string& value);
    std::optional<std::string> StartTrumpTime(int, const std::string& value);
    std::optional<std::string> StartTurnTime(int, const std::string& value);
    std::optional<std::string> NameTrump(int, const std::string& value);
    std::optional<std::string> PlayCard(int seat, const std::string& value);
    std::optional<std::string> GiveTurn(int, const std::string& value);
    std::optional<std::string> GiveTrick(int seat, const std::string& value);
    std::optional<std::string> CountTricks(int team, const std::string& value);
    std::optional<std::string> CountHandTricks(int, const std::string& value);
    std::optional<std::string> CountHands(int, const std::string& value);
    std::optional<std::string> CountPoints(int team, const std::string& value);
    std::optional<std::string> NameWinner(int, const std::string& value);
    // The draws are read from the table as a frame leaves it, since a frame writes one whole.
    std::optional<std::string> SeeDraws();
    // The turn written in this frame must be a seat that was due at some moment of it, since the
    // frame may hold the card that moved the turn on.
    std::optional<std::string> SeeTurn() const;
    void Take(Play play);
    // Another member moves for a seat only for its bot, or once its time, which began at `began`,
    // is out. `move` is for the report.
    std::optional<std::string> MayMoveFor(int seat, Seconds began, std::string_view move) const;
    std::string UserAt(int seat) const;
    // Who plays next, once the cards are dealt.
    int Due() const;
    // Who is hakem in the hand after the decided one.
    int HakemAfterHand() const;

    std::string At(int key) const;
    std::vector<int> CardsAt(int key) const;

    const int target_;
    std::map<int, std::string> room_;
    std::map<int, std::string> before_;  // the room as the current frame found it
    bool started_ = false;
    std::array<int, 3> points_{};  // by team
    int winner_ = 0;

    // The current hand.
    int hands_ = 0;  // begun in this match
    int hakem_ = 0;
    int expectedHakem_ = 0;  // 0 until the first hand's is drawn
    bool asked_ = false;     // the hakem was told to name the trump
    bool drawn_ = false;
    std::vector<int> five_;
    int trump_ = -1;  // a suit of the cards
    bool dealt_ = false;
    std::array<std::vector<int>, 5> held_;  // by seat
    std::vector<Play> trick_;
    int leader_ = 0;
    int taker_ = 0;  // of the last trick, until its cards are handed over
    std::array<int, 3> tricks_{};
    int handWinner_ = 0;

    // When the room took the last beginning of the hakem's time to name the trump, and of a turn's.
    Seconds trumpAsked_{};
    Seconds turnWritten_{};

    // The current frame.
    Seconds now_{};
    std::string writer_;               // none when unknown
    std::string bots_;                 // the seats played by bots, as the frame leaves them
    std::optional<std::string> turn_;  // as written in it
    std::vector<int> due_;             // the seats due to play in it, in turn
};

}  // namespace zidu::sim::referee
