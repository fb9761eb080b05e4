#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "shell/components/update_check.h"

namespace zidu {

// One rule of the server's text: when the build number stands to `version` as the condition says,
// the update type applies.
struct ForceOptionalUpdateRules {
    VariableTypeEnum variableTypeEnum = VariableTypeEnum::AppVersion;
    ConditionTypeEnum conditionTypeEnum = ConditionTypeEnum::EqualTo;
    std::int32_t version = 0;
    UpdateTypeEnum updateTypeEnum = UpdateTypeEnum::None;

    bool operator==(const ForceOptionalUpdateRules&) const = default;
};

// A rule text that does not read: the whole text counts for nothing.
struct UpdateRuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text is rules joined by "#", each "variable-condition-version-type", as in
// "AppVersion-LessThan-120-ForceUpdate#AppVersion-EqualTo-125-OptionalUpdate".
namespace ForceOptionalUpdateRuleGenerator {

// "" is no rules. The names compare without regard to letter case; a variable is always the app's
// version, a condition but "EqualTo" and "GreaterThan" is LessThan, and a type but "ForceUpdate"
// and "OptionalUpdate" is None, which never applies. Throws UpdateRuleError on a rule of fewer than
// four fields (an empty one left by a trailing "#" among them) or a version that is not a 32-bit
// integer. Fields after the fourth are ignored.
std::vector<ForceOptionalUpdateRules> GenerateRule(std::string_view text);

}  // namespace ForceOptionalUpdateRuleGenerator

// The update that the rules ask of this build: a forced one outranks an optional one, and with no
// rule that holds it is None.
UpdateTypeEnum SelectedUpdateType(std::span<const ForceOptionalUpdateRules> rules, int buildId);

}  // namespace zidu
