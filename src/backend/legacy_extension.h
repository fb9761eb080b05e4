#pragma once

#include <span>
#include <string>
#include <string_view>

#include "backend/title_data/title_data_values.h"
#include "backend/update/update_rules.h"
#include "platform/rooms/online/room_server_settings.h"

namespace zidu {

// The update decision and the name readers of the rule text. The names compare without regard to
// letter case; a name that is not known reads as the fallback of its field.
namespace LegacyExtension {

UpdateTypeEnum GetSelectedRuleType(std::span<const ForceOptionalUpdateRules> rules, int buildId);

// Every text is the one variable.
VariableTypeEnum GetVariableTypeEnumValue(std::string_view name);
// Anything but "EqualTo" and "GreaterThan" is LessThan.
ConditionTypeEnum GetConditionTypeEnumValue(std::string_view name);
// Anything but "ForceUpdate" and "OptionalUpdate" is None, and so never applies.
UpdateTypeEnum GetupdateTypeEnumValue(std::string_view name);

// The room connection's protocol that a "PhotonSetting" names, in any letter case: "tcp", "udp" or
// "websocket"; anything else is a secure WebSocket.
RoomProtocol GetProtocolEnum(const RoomServerSettingSchema& schema);

// The device's id for the earlier backend's sign-in: the random one of this player's folder that
// the current backend signs in with, never the machine's. Empty before that one exists.
std::string GetDeviceIdentifier();

}  // namespace LegacyExtension

}  // namespace zidu
