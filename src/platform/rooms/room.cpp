/*
 * Gives each disconnect cause its enumerator's name as text.
 */
#include "platform/rooms/room.h"

namespace zidu {

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
        case DisconnectCause::Exception: return "Exception";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 2. With no
    // default case, compilers can warn when a new cause lacks its name here.
    return "Unknown";
}

}  // namespace zidu
