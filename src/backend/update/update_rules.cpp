#include "backend/update/update_rules.h"

#include <fmt/format.h>

#include <charconv>

#include "backend/legacy_extension.h"

namespace zidu {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::int32_t ParseVersion(std::string_view text) {
    std::int32_t version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw UpdateRuleError(fmt::format("the version \"{}\" is not an integer", text));
    }
    return version;
}

}  // namespace

std::vector<ForceOptionalUpdateRules> ForceOptionaUpdateRuleGenerator::GenerateRule(
    std::string_view text) {
    std::vector<ForceOptionalUpdateRules> rules;
    if (text.empty()) {
        return rules;
    }
    for (const std::string_view piece : Split(text, '#')) {
        const std::vector<std::string_view> fields = Split(piece, '-');
        if (fields.size() < 4) {
            throw UpdateRuleError(fmt::format("the rule \"{}\" has fewer than four fields", piece));
        }
        rules.push_back({.vaiableTypeEnum = LegacyExtension::GetVariableTypeEnumValue(fields[0]),
                         .conditionTypeEnum = LegacyExtension::GetConditionTypeEnumValue(fields[1]),
                         .version = ParseVersion(fields[2]),
                         .updateTypeEnum = LegacyExtension::GetupdateTypeEnumValue(fields[3])});
    }
    return rules;
}

}  // namespace zidu
