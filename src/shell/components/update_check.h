#pragma once

#include <cstdint>
#include <string>

#include "shell/component.h"

namespace zidu {

enum class VariableTypeEnum : std::int32_t { AppVersion = 0 };
enum class ConditionTypeEnum : std::int32_t { EqualTo = 0, LessThan = 1, GreaterThan = 2 };
enum class UpdateTypeEnum : std::int32_t { None = 0, ForceUpdate = 1, OptionalUpdate = 2 };

// The build that is running, from its build-info asset.
struct CurrentGameVersion : CoreComponent<Unique, AnyAdded> {
    std::string version;  // as players see it
    std::int32_t buildId = 0;
};

// What the update rules decided for this build; on the entity that holds CurrentGameVersion.
struct UpdateType : CoreComponent<AnyAdded> {
    UpdateTypeEnum value = UpdateTypeEnum::None;
};

}  // namespace zidu
