/*
 * Reads the update rules from their text form and picks the update a build is due. '#' separates
 * rules and '-' separates fields, of which the second is the condition, the third the version and
 * the fourth the update type. Unknown names fall back to a default, but a missing field or a
 * version that is not an integer throws UpdateRuleError, which callers must catch. Choosing is a
 * separate step that works on the parsed rules alone.
 */
#include "backend/update/update_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "shell/stored_text.h"

namespace zidu {
namespace {

// Empty pieces are kept, so "a##b" gives "a", "" and "b", and an empty text gives one empty piece.
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last piece `end` is npos and the length is huge; `substr` cuts it to what is
        // left.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::int32_t ParseVersion(std::string_view text) {
    if (const auto version = FromStoredText<std::int32_t>(text)) {
        return *version;
    }
    throw UpdateRuleError(fmt::format("the version \"{}\" is not an integer", text));
}

bool SameName(std::string_view text, std::string_view name) {
    // Sizes are compared first, as `std::equal` would otherwise read past the end of a shorter
    // `name`.
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

ConditionTypeEnum ConditionNamed(std::string_view name) {
    if (SameName(name, "EqualTo")) {
        return ConditionTypeEnum::EqualTo;
    }
    // Any name but the two tested gives LessThan.
    return SameName(name, "GreaterThan") ? ConditionTypeEnum::GreaterThan
                                         : ConditionTypeEnum::LessThan;
}

UpdateTypeEnum UpdateTypeNamed(std::string_view name) {
    if (SameName(name, "ForceUpdate")) {
        return UpdateTypeEnum::ForceUpdate;
    }
    // An unknown name gives None, and such a rule never selects anything, since only the other two
    // types are looked for.
    return SameName(name, "OptionalUpdate") ? UpdateTypeEnum::OptionalUpdate : UpdateTypeEnum::None;
}

bool Holds(const ForceOptionalUpdateRules& rule, int buildId) {
    switch (rule.conditionTypeEnum) {
        case ConditionTypeEnum::EqualTo: return buildId == rule.version;
        // The build stands on the left: GreaterThan with version 100 holds for build 101, not for
        // 100.
        case ConditionTypeEnum::GreaterThan: return buildId > rule.version;
        case ConditionTypeEnum::LessThan: break;
    }
    return buildId < rule.version;
}

}  // namespace

std::vector<ForceOptionalUpdateRules> ForceOptionalUpdateRuleGenerator::GenerateRule(
    std::string_view text) {
    std::vector<ForceOptionalUpdateRules> rules;
    // Without this an empty text would split into one empty rule and throw, instead of meaning no
    // rules.
    if (text.empty()) {
        return rules;
    }
    for (const std::string_view piece : Split(text, '#')) {
        const std::vector<std::string_view> fields = Split(piece, '-');
        // Fields after the fourth are ignored. A trailing '#' leaves an empty last rule, which
        // fails here and takes the good rules before it along.
        if (fields.size() < 4) {
            throw UpdateRuleError(fmt::format("the rule \"{}\" has fewer than four fields", piece));
        }
        rules.push_back({.variableTypeEnum = VariableTypeEnum::AppVersion,
                         .conditionTypeEnum = ConditionNamed(fields[1]),
                         .version = ParseVersion(fields[2]),
                         .updateTypeEnum = UpdateTypeNamed(fields[3])});
    }
    return rules;
}

UpdateTypeEnum SelectedUpdateType(std::span<const ForceOptionalUpdateRules> rules, int buildId) {
    const auto applies = [&](UpdateTypeEnum type) {
        return std::any_of(rules.begin(), rules.end(), [&](const ForceOptionalUpdateRules& rule) {
            return rule.updateTypeEnum == type && Holds(rule, buildId);
        });
    };
    // A forced update wins wherever it stands in the list. With LessThan 120 forced and LessThan
    // 150 optional, build 110 matches both and is forced, build 130 gets the optional one and
    // build 150 none.
    if (applies(UpdateTypeEnum::ForceUpdate)) {
        return UpdateTypeEnum::ForceUpdate;
    }
    return applies(UpdateTypeEnum::OptionalUpdate) ? UpdateTypeEnum::OptionalUpdate
                                                   : UpdateTypeEnum::None;
}

}  // namespace zidu
