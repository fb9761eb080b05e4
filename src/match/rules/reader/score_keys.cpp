#include <limits>

#include "match/rules/card_rules.h"
#include "match/rules/reader/key_rules.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/scores.h"
#include "shell/components/timers.h"

namespace zidu {
namespace {

constexpr int kAnyCount = std::numeric_limits<int>::max() - 1;

struct ScoreReader : KeyReader {
    template <class Counter, int low, int high>
    bool ReadNumber() {
        const auto number = ParseNumber(value, low, high);
        if (number) {
            core.Replace<Counter>(*number);
        }
        return number.has_value();
    }

    // A master that has lost its link unawares plays on from its echoes. The match ends, and pays,
    // only on points that the room has taken.
    template <class Points>
    bool ReadHandPoints() {
        if (!ReadNumber<Points, 0, kMaxHandPoints>()) {
            return false;
        }
        if (TakenText(key) == value && core.Get<Points>().value >= MatchTarget()) {
            core.Raise<CreateEndRound>().Replace<CoreTimer>(0.0);
        }
        return true;
    }

    // The master writes the winner with the points that decide it. So it counts, as they do, only
    // once the room has it, for a master cut off unawares would be paid by its own echo; and the
    // wait after the last hand still ends the match, which the wait's end reads again.
    bool ReadWinner() {
        const auto team = ParseNumber(value, 1, 2);
        if (!team) {
            return false;
        }
        if (TakenText(key) != value || IsQuitting() || core.Has<CreateEndRound>()) {
            return true;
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
};

constexpr KeyRule<ScoreReader> kRules[]{
    {Keys::NextHakem, kAlways, &ScoreReader::ReadNumber<NextHakem, 1, kSeatCount>},
    {Keys::FirstTeamSetScore, kAlways, &ScoreReader::ReadNumber<FirstTeamScore, 0, kTricksToWin>},
    {Keys::SecondTeamSetScore, kAlways, &ScoreReader::ReadNumber<SecondTeamScore, 0, kTricksToWin>},
    {Keys::FirstTeamRoundScore, kAlways, &ScoreReader::ReadHandPoints<FirstTeamRound>},
    {Keys::SecondTeamRoundScore, kAlways, &ScoreReader::ReadHandPoints<SecondTeamRound>},
    {Keys::Round, kAlways, &ScoreReader::ReadNumber<TotalRound, 0, kAnyCount>},
    {Keys::Set, kAlways, &ScoreReader::ReadNumber<TotalSet, 0, kCardsPerSuit>},
    {Keys::EndMatch, kAlways, &ScoreReader::ReadWinner},
};

}  // namespace

bool ApplyScoreKey(RoomKey key, std::string_view value) { return ApplyByRule(kRules, key, value); }

}  // namespace zidu
