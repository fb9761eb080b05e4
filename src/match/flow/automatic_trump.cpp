/*
 * Picks a trump by adding up the ranks held in each suit.
 */
#include "match/flow/automatic_trump.h"

#include <algorithm>
#include <array>

namespace zidu {

ZiduType ChooseZidu(std::span<const int> cardIds) {
    // A tie goes to the earlier one.
    constexpr std::array kTrumps{ZiduType::heart, ZiduType::spades, ZiduType::clubs,
                                 ZiduType::diamonds};
    const auto strength = [&](ZiduType trump) {
        int sum = 0;
        for (const int card : cardIds) {
            // Ranks 5 and 9 in one suit give 14 and beat a lone 13 in another.
            sum += SuitOf(card) == SuitOf(trump) ? RankOf(card) : 0;
        }
        return sum;
    };
    // Without cards all sums are 0, so heart wins as the first.
    return *std::ranges::max_element(kTrumps, {}, strength);
}

}  // namespace zidu
