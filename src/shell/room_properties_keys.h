#pragma once

#include <array>

#include "platform/rooms/room.h"

// The room properties that hold the state of a match. Every value is text, and "" means nothing.
namespace zidu::RoomPropertiesKeys {

inline constexpr RoomKey StartGame{"1"};  // "No" until the match starts, then "true"
inline constexpr RoomKey FirstTeam{"2"};  // user ids joined by "*"
inline constexpr RoomKey SecondTeam{"3"};
inline constexpr RoomKey NextHakem{"4"};
inline constexpr RoomKey Hakem{"5"};
inline constexpr RoomKey Zidu{"6"};  // a ZiduType
inline constexpr RoomKey MustSetZidu{"7"};
inline constexpr RoomKey StartTimeOfSetZidu{"8"};
inline constexpr RoomKey deckCard{"10"};  // card ids joined by ","
inline constexpr RoomKey Hand1Card{"11"};
inline constexpr RoomKey Hand2Card{"12"};
inline constexpr RoomKey Hand3Card{"13"};
inline constexpr RoomKey Hand4Card{"14"};
inline constexpr RoomKey dealOrder{"15"};
inline constexpr RoomKey ground1Card{"16"};
inline constexpr RoomKey ground2Card{"17"};
inline constexpr RoomKey ground3Card{"18"};
inline constexpr RoomKey ground4Card{"19"};
inline constexpr RoomKey Player1Out{"20"};
inline constexpr RoomKey Player2Out{"21"};
inline constexpr RoomKey Player3Out{"22"};
inline constexpr RoomKey Player4Out{"23"};
inline constexpr RoomKey turn{"25"};
inline constexpr RoomKey StartTurnTime{"26"};
inline constexpr RoomKey turnCounter{"27"};
inline constexpr RoomKey Zamine{"29"};             // a CardSymbolType
inline constexpr RoomKey FirstTeamSetScore{"30"};  // tricks
inline constexpr RoomKey SecondTeamSetScore{"31"};
inline constexpr RoomKey FirstTeamRoundScore{"32"};  // hand points
inline constexpr RoomKey SecondTeamRoundScore{"33"};
inline constexpr RoomKey Round{"34"};  // hands finished
inline constexpr RoomKey Set{"35"};    // tricks played in this hand
inline constexpr RoomKey Quitter{"36"};
inline constexpr RoomKey LastMasterClientUserId{"37"};
inline constexpr RoomKey DicPlayers{"38"};  // by seat, 1 where a bot plays
inline constexpr RoomKey EndMatch{"124"};   // the winning team

// By seat - 1.
inline constexpr std::array kHands{Hand1Card, Hand2Card, Hand3Card, Hand4Card};
inline constexpr std::array kGrounds{ground1Card, ground2Card, ground3Card, ground4Card};
inline constexpr std::array kOuts{Player1Out, Player2Out, Player3Out, Player4Out};

}  // namespace zidu::RoomPropertiesKeys
