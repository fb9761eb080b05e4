#include "backend/legacy_extension.h"

#include <algorithm>
#include <cctype>

#include "backend/backend_credentials.h"
#include "platform/engine/engine.h"

namespace zidu {
namespace {

bool SameName(std::string_view text, std::string_view name) {
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool Holds(const ForceOptionalUpdateRules& rule, int buildId) {
    switch (rule.conditionTypeEnum) {
        case ConditionTypeEnum::EqualTo: return buildId == rule.version;
        case ConditionTypeEnum::GreaterThan: return buildId > rule.version;
        case ConditionTypeEnum::LessThan: break;
    }
    return buildId < rule.version;
}

}  // namespace

UpdateTypeEnum LegacyExtension::GetSelectedRuleType(std::span<const ForceOptionalUpdateRules> rules,
                                                    int buildId) {
    const auto applies = [&](UpdateTypeEnum type) {
        return std::any_of(rules.begin(), rules.end(), [&](const ForceOptionalUpdateRules& rule) {
            return rule.updateTypeEnum == type && Holds(rule, buildId);
        });
    };
    if (applies(UpdateTypeEnum::ForceUpdate)) {
        return UpdateTypeEnum::ForceUpdate;
    }
    return applies(UpdateTypeEnum::OptionalUpdate) ? UpdateTypeEnum::OptionalUpdate
                                                   : UpdateTypeEnum::None;
}

VariableTypeEnum LegacyExtension::GetVariableTypeEnumValue(std::string_view) {
    return VariableTypeEnum::AppVersion;
}

ConditionTypeEnum LegacyExtension::GetConditionTypeEnumValue(std::string_view name) {
    if (SameName(name, "EqualTo")) {
        return ConditionTypeEnum::EqualTo;
    }
    return SameName(name, "GreaterThan") ? ConditionTypeEnum::GreaterThan
                                         : ConditionTypeEnum::LessThan;
}

UpdateTypeEnum LegacyExtension::GetupdateTypeEnumValue(std::string_view name) {
    if (SameName(name, "ForceUpdate")) {
        return UpdateTypeEnum::ForceUpdate;
    }
    return SameName(name, "OptionalUpdate") ? UpdateTypeEnum::OptionalUpdate : UpdateTypeEnum::None;
}

RoomProtocol LegacyExtension::GetProtocolEnum(const RoomServerSettingSchema& schema) {
    std::string name = schema.protocol;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    if (name == "tcp") {
        return RoomProtocol::Tcp;
    }
    if (name == "udp") {
        return RoomProtocol::Udp;
    }
    return name == "websocket" ? RoomProtocol::WebSocket : RoomProtocol::SecureWebSocket;
}

std::string LegacyExtension::GetDeviceIdentifier() {
    return BackendCredentials(Engine::Current().dataFolder)
        .GetString(BackendCredentials::kDeviceId);
}

}  // namespace zidu
