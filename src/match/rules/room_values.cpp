/*
 * Reads and writes the texts kept in room properties. Lists go through Split and ParseList to
 * ParseNumber, which checks the range, and the parsers then add tests of their own, such as
 * distinct cards or the number of parts. One bad element fails the whole text. ListText, TeamText
 * and ClockText write the forms that the parsers and SecondsSince read back.
 */
#include "match/rules/room_values.h"

#include <fmt/format.h>

#include <bitset>
#include <cmath>
#include <limits>

#include "shell/stored_text.h"

namespace zidu {
namespace {

// Empty parts are kept: ",5" gives "" and "5", and an empty text gives one empty part. The parts
// point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::optional<std::vector<int>> ParseList(std::string_view text, int low, int high) {
    std::vector<int> numbers;
    // Split would turn "" into one empty part, so the empty list is caught first.
    if (text.empty()) {
        return numbers;
    }
    for (const std::string_view part : Split(text, ',')) {
        const auto number = ParseNumber(part, low, high);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::string_view TextAt(const PropertyTable& table, RoomKey key) {
    const std::string* text = table.FindText(key.text());
    // The view lasts no longer than the string that FindText found.
    return text != nullptr ? std::string_view(*text) : std::string_view();
}

std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    const auto number = FromStoredText<int>(text);
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

std::optional<int> ParseSeat(std::string_view text) { return ParseNumber(text, 1, kSeatCount); }

std::optional<ZiduType> ParseTrump(std::string_view text) {
    const auto number = ParseNumber(text, 0, static_cast<int>(ZiduType::diamonds));
    return number ? std::optional(static_cast<ZiduType>(*number)) : std::nullopt;
}

std::optional<CardSymbolType> ParseLedSuit(std::string_view text) {
    const auto number = ParseNumber(text, 0, static_cast<int>(CardSymbolType::None));
    if (!number) {
        return std::nullopt;
    }
    const auto suit = static_cast<CardSymbolType>(*number);
    // The range above would also admit any number between clubs and None, so those are refused
    // here.
    return suit <= CardSymbolType::clubs || suit == CardSymbolType::None ? std::optional(suit)
                                                                         : std::nullopt;
}

std::optional<std::vector<int>> ParseCards(std::string_view text) {
    auto cards = ParseList(text, 1, kCardCount);
    if (!cards) {
        return std::nullopt;
    }
    // Ids start at 1, so the highest needs kCardCount + 1 bits. "7,7,9" sets two bits for three
    // numbers and is refused.
    std::bitset<kCardCount + 1> distinct;
    for (const int cardId : *cards) {
        distinct.set(cardId);
    }
    return distinct.count() == cards->size() ? std::move(cards) : std::nullopt;
}

std::optional<std::vector<int>> ParseBotSeats(std::string_view text) {
    auto marks = ParseList(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return marks && marks->size() == kSeatCount ? std::move(marks) : std::nullopt;
}

std::optional<std::vector<std::string_view>> ParseTeam(std::string_view text) {
    auto userIds = Split(text, '*');
    // "a*b" passes; "a" gives one part and "a*b*c" three, and both fail.
    return userIds.size() == 2 ? std::optional(std::move(userIds)) : std::nullopt;
}

std::string ListText(std::span<const int> numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

std::string TeamText(std::string_view firstUserId, std::string_view secondUserId) {
    return fmt::format("{}*{}", firstUserId, secondUserId);
}

namespace {

constexpr double kClockStepsPerSecond = 1000;

long long ClockSteps(double seconds) { return std::llround(seconds * kClockStepsPerSecond); }

}  // namespace

std::string ClockText(double seconds) {
    return fmt::format("{:.3f}", static_cast<double>(ClockSteps(seconds)) / kClockStepsPerSecond);
}

std::optional<double> SecondsSince(std::string_view clockText, double now) {
    const std::optional<double> start = FromStoredText<double>(clockText);
    // llround has no meaningful result for infinity or NaN.
    if (!start || !std::isfinite(*start)) {
        return std::nullopt;
    }
    // Both moments are rounded before the subtraction: "12.346" read at 15.3461 is 15346 - 12346 =
    // 3000 steps, or 3 seconds. The result is negative when the start is still ahead.
    return static_cast<double>(ClockSteps(now) - ClockSteps(*start)) / kClockStepsPerSecond;
}

}  // namespace zidu
