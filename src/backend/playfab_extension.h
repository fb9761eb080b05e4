#pragma once

#include <span>
#include <string_view>

#include "backend/update/update_rules.h"

namespace zidu {

// The update decision and the name readers of the rule text. The names compare without regard to
// letter case; a name that is not known reads as the fallback of its field.
namespace PlayfabExtension {

UpdateTypeEnum GetSelectedRuleType(std::span<const ForceOptionalUpdateRules> rules, int buildId);

// Every text is the one variable.
VariableTypeEnum GetVariableTypeEnumValue(std::string_view name);
// Anything but "EqualTo" and "GreaterThan" is LessThan.
ConditionTypeEnum GetConditionTypeEnumValue(std::string_view name);
// Anything but "ForceUpdate" and "OptionalUpdate" is None, and so never applies.
UpdateTypeEnum GetupdateTypeEnumValue(std::string_view name);

}  // namespace PlayfabExtension

}  // namespace zidu
