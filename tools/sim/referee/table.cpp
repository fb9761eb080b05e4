/*
 * Replays a match from the numbered keys written to its room and reports the first write that
 * breaks the rules. Take stores each entry and hands it to the check for its key, which compares
 * it with state worked out from the cards, such as the trick, the points and the next hakem. What
 * depends on several keys of one write, the draws, the deal and the turn, is judged after all its
 * entries. A hand runs from BeginHand through hakem, five cards, trump, deal and tricks to the
 * points, and Close looks for a winner left unwritten.
 */
#include "sim/referee/table.h"

#include <fmt/format.h>

#include <algorithm>

#include "sim/referee/cards.h"

namespace zidu::sim::referee {
namespace {

// The numbered keys of a match, as every client writes them.
constexpr int kStart = 1;
constexpr int kFirstTeam = 2;
constexpr int kSecondTeam = 3;
constexpr int kNextHakem = 4;
constexpr int kHakem = 5;
constexpr int kTrump = 6;
constexpr int kMustNameTrump = 7;
constexpr int kTrumpTime = 8;
constexpr int kDeckKey = 10;
// Hands, slots and won piles have a key for each seat: seat 3 has its hand at 13, its card at 18
// and its pile at 22.
constexpr int kFirstHand = 11;
constexpr int kFirstSlot = 16;
constexpr int kFirstWonPile = 20;
constexpr int kTurn = 25;
constexpr int kTurnTime = 26;
constexpr int kFirstTricks = 30;
constexpr int kFirstPoints = 32;
constexpr int kHands = 34;
constexpr int kHandTricks = 35;
constexpr int kBotSeats = 38;
constexpr int kWinner = 124;

// A seat's own member has this long to move, from the beginning of its time, which a turn's write
// puts at least half a second ahead. The room takes writes a little sooner or later than their
// writers' clocks say.
constexpr Seconds kTimeToMove = 17s;
constexpr Seconds kLeastWaitForTurn = 0.5s;
constexpr Seconds kClockSlack = 1s;

}  // namespace

// The first range that holds a key picks its check, which gets the place in that range counted
// from 1: key 18 is seat 3's card. Keys without a row, such as the hands, are stored without a
// check of their own.
const Table::Rule Table::kRules[]{
    {kStart, kStart, &Table::Start},
    {kNextHakem, kNextHakem, &Table::NameNextHakem},
    {kHakem, kHakem, &Table::NameHakem},
    {kMustNameTrump, kMustNameTrump, &Table::AskForTrump},
    {kTrumpTime, kTrumpTime, &Table::StartTrumpTime},
    {kTrump, kTrump, &Table::NameTrump},
    {kFirstSlot, kFirstSlot + kSeats - 1, &Table::PlayCard},
    {kFirstWonPile, kFirstWonPile + kSeats - 1, &Table::GiveTrick},
    {kTurn, kTurn, &Table::GiveTurn},
    {kTurnTime, kTurnTime, &Table::StartTurnTime},
    {kFirstTricks, kFirstTricks + 1, &Table::CountTricks},
    {kFirstPoints, kFirstPoints + 1, &Table::CountPoints},
    {kHands, kHands, &Table::CountHands},
    {kHandTricks, kHandTricks, &Table::CountHandTricks},
    {kWinner, kWinner, &Table::NameWinner},
};

namespace {

std::optional<int> KeyNumber(const std::string& key) {
    const auto number = NumberIn(key);
    return number && *number > 0 ? number : std::nullopt;
}

std::string TextOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::to_string(std::get<std::int32_t>(value));
}

bool IsFullDeck(const std::string& text) {
    const auto cards = CardsIn(text);
    return cards && cards->size() == kDeck;
}

int Opponents(int team) { return 3 - team; }

// In a list of marks by seat, "0,1,0,0", where 1 is a bot.
bool MarksBot(std::string_view marks, int seat) {
    for (int each = 1; each < seat && !marks.empty(); ++each) {
        const size_t comma = marks.find(',');
        marks = comma == std::string_view::npos ? "" : marks.substr(comma + 1);
    }
    return !marks.empty() && marks.substr(0, marks.find(',')) != "0";
}

}  // namespace

std::optional<std::string> Table::Take(const PropertyTable& writes, Seconds time,
                                       std::string_view writer) {
    // The state before the write, so that PlayCard and GiveTrick can tell a value written again
    // from a new one.
    before_ = room_;
    now_ = time;
    writer_ = writer;
    // Read ahead of the loop, so that a seat this write gives to a bot counts as a bot's wherever
    // the marks stand among the entries.
    const PropertyValue* bots = writes.Find(std::to_string(kBotSeats));
    bots_ = bots != nullptr ? TextOf(*bots) : At(kBotSeats);
    turn_.reset();
    due_.clear();
    // A start written into a running match is taken as the whole table written again. It is
    // compared with the room and kept from the checks, where Start would begin a new hand.
    if (const PropertyValue* start = writes.Find(std::to_string(kStart));
        started_ && start != nullptr && TextOf(*start) == "true") {
        return Restore(writes);
    }
    const PropertyValue* deck = writes.Find(std::to_string(kDeckKey));
    // A full deck opens the next hand. BeginHand runs before the loop so that the other entries of
    // this write are judged against the new hand.
    if (deck != nullptr && IsFullDeck(TextOf(*deck)) && started_) {
        if (!At(kTrump).empty() && dealt_ && handWinner_ == 0) {
            return "a new deck was laid while a hand was in play";
        }
        if (IsDecided()) {
            return "a new deck was laid after the match was decided";
        }
        BeginHand();
    }
    if (dealt_) {
        // One write may hold several cards, so due_ gathers each seat that was to play at some
        // point in it, beginning with the one due before it.
        due_.push_back(Due());
    }
    for (const auto& [key, value] : writes) {
        const auto number = KeyNumber(key);
        if (!number) {
            continue;
        }
        const std::string text = TextOf(value);
        room_[*number] = text;
        const auto* rule = std::ranges::find_if(kRules, [&](const Rule& each) {
            return each.firstKey <= *number && *number <= each.lastKey;
        });
        if (rule == std::end(kRules) || (!started_ && rule->firstKey != kStart)) {
            continue;
        }
        if (auto fault = (this->*rule->check)(*number - rule->firstKey + 1, text)) {
            return fault;
        }
    }
    if (!started_) {
        return std::nullopt;
    }
    // SeeDraws goes first because a deal found there sets the leader, who is then the seat that
    // SeeTurn expects.
    auto fault = SeeDraws();
    return fault ? fault : SeeTurn();
}

std::optional<std::string> Table::Restore(const PropertyTable& writes) {
    std::map<int, std::string> restored;
    for (const auto& [key, value] : writes) {
        if (const auto number = KeyNumber(key)) {
            restored[*number] = TextOf(value);
        }
    }
    const auto textIn = [](const std::map<int, std::string>& table, int key) {
        const auto found = table.find(key);
        return found != table.end() ? found->second : "";
    };
    // Both tables are walked, since a key may be missing from either. A missing key equals an
    // empty one.
    for (const auto* table : {&restored, &room_}) {
        for (const auto& entry : *table) {
            if (const int key = entry.first; textIn(restored, key) != textIn(room_, key)) {
                return fmt::format(
                    "the restored table has \"{}\" at key {}, where the room held \"{}\"",
                    textIn(restored, key), key, textIn(room_, key));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Table::Close() const {
    for (const int team : {1, 2}) {
        if (started_ && points_[team] >= target_ && winner_ == 0) {
            return fmt::format("team {} reached {} hand points, but no winner was written", team,
                               points_[team]);
        }
    }
    return std::nullopt;
}

bool Table::IsDecided() const {
    return started_ && (points_[1] >= target_ || points_[2] >= target_);
}

int Table::HakemAfterHand() const {
    // The hakem stays when their team won. Otherwise the next seat follows: hakem 4 with team 1 as
    // winner gives seat 1.
    return TeamOf(hakem_) == handWinner_ ? hakem_ : SeatAfter(hakem_);
}

void Table::BeginHand() {
    // Needs the old hakem_ and handWinner_, so it comes before they are cleared. Before the first
    // hand there is no winner, and an expectation already set stays.
    if (handWinner_ != 0) {
        expectedHakem_ = HakemAfterHand();
    }
    hands_ += handWinner_ != 0 ? 1 : 0;
    hakem_ = 0;
    asked_ = drawn_ = dealt_ = false;
    five_.clear();
    trump_ = -1;
    held_ = {};
    trick_.clear();
    leader_ = taker_ = handWinner_ = 0;
    tricks_ = {};
}

std::optional<std::string> Table::Start(int, const std::string& value) {
    if (value == "true") {
        started_ = true;
        BeginHand();
    }
    return std::nullopt;
}

std::optional<std::string> Table::NameHakem(int, const std::string& value) {
    const auto seat = NumberIn(value);
    if (value.empty()) {
        return std::nullopt;
    }
    if (!seat || *seat < 1 || *seat > kSeats) {
        return fmt::format("\"{}\" was written as the hakem", value);
    }
    if (trump_ >= 0 && *seat != hakem_) {
        return fmt::format("seat {} was made hakem after seat {} had named the trump", *seat,
                           hakem_);
    }
    if (expectedHakem_ != 0 && *seat != expectedHakem_) {
        return fmt::format("seat {} was made hakem where the rules make it seat {}", *seat,
                           expectedHakem_);
    }
    hakem_ = *seat;
    return std::nullopt;
}

// The first is drawn at the start; each after that follows from the hand before.
std::optional<std::string> Table::NameNextHakem(int, const std::string& value) {
    const auto seat = NumberIn(value);
    if (value.empty()) {
        return std::nullopt;
    }
    if (!seat || *seat < 1 || *seat > kSeats) {
        return fmt::format("\"{}\" was written as the next hakem", value);
    }
    // After a decided hand the rules give the next hakem; otherwise it is the one expected or
    // already named. 0 leaves the choice free, and the seat written then binds NameHakem. When
    // both are set they agree, as NameHakem refuses another seat.
    const int due = handWinner_ != 0 ? HakemAfterHand() : std::max(expectedHakem_, hakem_);
    if (due == 0) {
        expectedHakem_ = *seat;
    } else if (*seat != due) {
        return fmt::format("seat {} was written as the next hakem where the rules give seat {}",
                           *seat, due);
    }
    return std::nullopt;
}

std::optional<std::string> Table::AskForTrump(int, const std::string& value) {
    // Stays set for the rest of the hand, so a "false" written along with the trump does not undo
    // the question.
    asked_ |= value == "true" && hakem_ != 0;
    return std::nullopt;
}

std::optional<std::string> Table::StartTrumpTime(int, const std::string&) {
    trumpAsked_ = now_;
    return std::nullopt;
}

std::optional<std::string> Table::StartTurnTime(int, const std::string&) {
    turnWritten_ = now_;
    return std::nullopt;
}

// Seats go by team: "seat 1*seat 3" and "seat 2*seat 4".
std::string Table::UserAt(int seat) const {
    const std::string team = At(TeamOf(seat) == 1 ? kFirstTeam : kSecondTeam);
    const size_t star = team.find('*');
    if (star == std::string::npos) {
        return "";
    }
    return seat <= 2 ? team.substr(0, star) : team.substr(star + 1);
}

// Passes the move when the writer or the seat's user is unknown, when the member wrote it, when a
// bot holds the seat, or when the time is up less the slack. For a turn written at 10 s PlayCard
// gives 10.5 as the beginning, so another member's card fails at 20 s and passes from 26.5 s.
std::optional<std::string> Table::MayMoveFor(int seat, Seconds began, std::string_view move) const {
    const std::string user = UserAt(seat);
    // Marks from before the write count too, as the write that ends a bot's seat could still carry
    // its card.
    if (writer_.empty() || user.empty() || writer_ == user || MarksBot(bots_, seat) ||
        MarksBot(before_.contains(kBotSeats) ? before_.at(kBotSeats) : "", seat) ||
        now_ - began >= kTimeToMove - kClockSlack) {
        return std::nullopt;
    }
    return fmt::format("{} {} for seat {}, whose member {} still had its time: {:.2f} s of {:.0f}",
                       writer_, move, seat, user, (now_ - began).count(), kTimeToMove.count());
}

std::optional<std::string> Table::NameTrump(int, const std::string& value) {
    if (value.empty()) {
        return dealt_ && handWinner_ == 0
                   ? std::optional<std::string>("the trump was taken away in the middle of a hand")
                   : std::nullopt;
    }
    const auto trump = NumberIn(value);
    if (!trump || *trump < 0 || *trump > 3) {
        return fmt::format("\"{}\" was written as the trump", value);
    }
    if (trump_ >= 0) {
        return fmt::format("trump {} was named in a hand whose trump was already named", *trump);
    }
    if (hakem_ == 0) {
        return "the trump was named before a hakem was";
    }
    // SeeDraws sets drawn_ after a write's entries, so the five cards must have stood in an
    // earlier write than the trump.
    if (!drawn_) {
        return fmt::format("the trump was named before seat {}'s five cards were written", hakem_);
    }
    if (!asked_) {
        return "the trump was named while nobody had to name it";
    }
    if (auto fault = MayMoveFor(hakem_, trumpAsked_, "named the trump")) {
        return fault;
    }
    // From here on the trump is in the cards' numbering: a written 0, spades, is kept as suit 1.
    trump_ = SuitOfTrump(*trump);
    return std::nullopt;
}

std::optional<std::string> Table::PlayCard(int seat, const std::string& value) {
    const auto cards = CardsIn(value);
    if (value.empty() || before_[kFirstSlot + seat - 1] == value) {
        return std::nullopt;
    }
    if (!cards || cards->size() != 1) {
        return fmt::format("\"{}\" was written as seat {}'s card", value, seat);
    }
    const int card = cards->front();
    if (!dealt_) {
        return fmt::format("seat {} played {} before the deal", seat, card);
    }
    if (handWinner_ != 0) {
        return fmt::format("seat {} played {} after the hand was decided", seat, card);
    }
    // Due moves on with each card taken, so several cards in one write have to come in playing
    // order.
    if (const int due = Due(); seat != due) {
        return fmt::format("seat {} played {} where seat {} was to play", seat, card, due);
    }
    if (std::ranges::count(held_[seat], card) == 0) {
        return fmt::format("seat {} played {}, which it does not hold", seat, card);
    }
    const int led = trick_.empty() ? -1 : SuitOf(trick_.front().card);
    if (!MayPlay(held_[seat], card, led)) {
        return fmt::format("seat {} played {} while holding the led suit", seat, card);
    }
    if (auto fault =
            MayMoveFor(seat, turnWritten_ + kLeastWaitForTurn, fmt::format("played {}", card))) {
        return fault;
    }
    Take({seat, card});
    return std::nullopt;
}

int Table::Due() const { return trick_.empty() ? leader_ : SeatAfter(trick_.back().seat); }

std::optional<std::string> Table::GiveTurn(int, const std::string& value) {
    turn_ = value;
    return std::nullopt;
}

std::optional<std::string> Table::SeeTurn() const {
    if (!dealt_ || !turn_ || turn_->empty()) {
        return std::nullopt;
    }
    const auto seat = NumberIn(*turn_);
    // due_ is not empty here: a hand already dealt put in a seat before the loop, and a new deal
    // does so in SeeDraws.
    if (!seat || std::ranges::count(due_, *seat) == 0) {
        return fmt::format("the turn was given to seat \"{}\" where seat {} was to play", *turn_,
                           due_.back());
    }
    return std::nullopt;
}

void Table::Take(Play play) {
    std::erase(held_[play.seat], play.card);
    trick_.push_back(play);
    if (std::ssize(trick_) < kSeats) {
        due_.push_back(Due());
        return;
    }
    std::vector<int> cards;
    std::ranges::transform(trick_, std::back_inserter(cards), &Play::card);
    // The cards stand in playing order, so the index from TakerOf is also the play's place in
    // trick_. The taker leads the next trick, and taker_ waits for GiveTrick.
    taker_ = leader_ = trick_[TakerOf(cards, trump_)].seat;
    trick_.clear();
    const int team = TeamOf(taker_);
    // Equality ends the hand once, at the seventh trick. The points are counted here and not read
    // from the room: from 3, a win of 7 to 0 over the hakem's team gives 6, and one of 7 to 4
    // gives 4.
    if (++tricks_[team] == kTricksToWin) {
        handWinner_ = team;
        points_[team] =
            PointsAfterHand(points_[team], tricks_[Opponents(team)], TeamOf(hakem_) != team);
    }
    due_.push_back(Due());
}

std::optional<std::string> Table::GiveTrick(int seat, const std::string& value) {
    if (value.empty() || before_[kFirstWonPile + seat - 1] == value) {
        return std::nullopt;
    }
    if (taker_ == 0) {
        return fmt::format("seat {} was given cards with no trick to take", seat);
    }
    if (seat != taker_) {
        return fmt::format("seat {} was given the trick that seat {} took", seat, taker_);
    }
    taker_ = 0;
    return std::nullopt;
}

std::optional<std::string> Table::CountTricks(int team, const std::string& value) {
    const auto count = NumberIn(value);
    // A 0 is also accepted once the hand is decided, so the counters may be cleared before the
    // next deck. Text that is no number equals no count.
    const bool isClear = count == 0 && (tricks_[1] + tricks_[2] == 0 || handWinner_ != 0);
    if (count == tricks_[team] || isClear) {
        return std::nullopt;
    }
    return fmt::format("team {}'s tricks were written as \"{}\" where the cards give {}", team,
                       value, tricks_[team]);
}

std::optional<std::string> Table::CountHandTricks(int, const std::string& value) {
    const int played = tricks_[1] + tricks_[2];
    if (NumberIn(value) == played || (value == "0" && handWinner_ != 0)) {
        return std::nullopt;
    }
    return fmt::format("the hand's tricks were written as \"{}\" where the cards give {}", value,
                       played);
}

std::optional<std::string> Table::CountHands(int, const std::string& value) {
    // hands_ grows only when the next hand begins, so a hand just decided is added here: with two
    // hands counted and the third just won, the room must say 3.
    const int finished = hands_ + (handWinner_ != 0 ? 1 : 0);
    if (NumberIn(value) == finished) {
        return std::nullopt;
    }
    return fmt::format("the hands were written as \"{}\" where the cards give {}", value, finished);
}

std::optional<std::string> Table::CountPoints(int team, const std::string& value) {
    // The winning card's Take changes points_, so that card must be taken before the new points
    // are read.
    if (NumberIn(value) == points_[team]) {
        return std::nullopt;
    }
    return fmt::format("team {}'s hand points were written as \"{}\" where the cards give {}", team,
                       value, points_[team]);
}

std::optional<std::string> Table::NameWinner(int, const std::string& value) {
    const auto team = NumberIn(value);
    if (!team || (*team != 1 && *team != 2) || points_[*team] < target_) {
        return fmt::format("team \"{}\" was written as the winner with hand points {} to {}", value,
                           points_[1], points_[2]);
    }
    if (winner_ != 0 && winner_ != *team) {
        return fmt::format("team {} was written as the winner after team {}", *team, winner_);
    }
    winner_ = *team;
    return std::nullopt;
}

std::optional<std::string> Table::SeeDraws() {
    if (hakem_ != 0 && !drawn_ && trump_ < 0) {
        const std::vector<int> his = CardsAt(kFirstHand + hakem_ - 1);
        // The draw shows as five cards at the hakem and 47 in the deck. Until both are there
        // drawn_ stays false, and nothing is reported.
        if (his.size() == kHakemCards && CardsAt(kDeckKey).size() == kDeck - kHakemCards) {
            for (int seat = 1; seat <= kSeats; ++seat) {
                if (seat != hakem_ && !CardsAt(kFirstHand + seat - 1).empty()) {
                    return fmt::format("seat {} was given cards before the trump", seat);
                }
            }
            drawn_ = true;
            five_ = his;
        }
    }
    // CardsAt gives an empty list for unreadable text, so such a text is told apart here from the
    // empty deck that marks a finished deal.
    if (trump_ >= 0 && !dealt_ && !At(kDeckKey).empty() && CardsAt(kDeckKey).empty()) {
        return fmt::format("\"{}\" was written as the deck", At(kDeckKey));
    }
    if (trump_ < 0 || dealt_ || !At(kDeckKey).empty()) {
        return std::nullopt;
    }
    std::vector<int> all;
    for (int seat = 1; seat <= kSeats; ++seat) {
        held_[seat] = CardsAt(kFirstHand + seat - 1);
        if (held_[seat].size() != kRanks) {
            return fmt::format("the deal left seat {} with {} cards", seat, held_[seat].size());
        }
        all.insert(all.end(), held_[seat].begin(), held_[seat].end());
    }
    std::ranges::sort(all);
    // CardsIn already refuses a duplicate within one hand, so equal neighbours come from two
    // seats. With 13 cards each and ids from 1 to 52, no duplicate also means that no card is
    // missing.
    if (std::ranges::adjacent_find(all) != all.end()) {
        return "the deal gave one card to two seats";
    }
    const auto isHakems = [&](int card) { return std::ranges::count(held_[hakem_], card) > 0; };
    if (!std::ranges::all_of(five_, isHakems)) {
        return "the deal took back cards of the hakem's five";
    }
    dealt_ = true;
    leader_ = hakem_;
    due_.push_back(Due());
    return std::nullopt;
}

std::string Table::At(int key) const {
    const auto found = room_.find(key);
    return found != room_.end() ? found->second : "";
}

std::vector<int> Table::CardsAt(int key) const {
    return CardsIn(At(key)).value_or(std::vector<int>{});
}

}  // namespace zidu::sim::referee
