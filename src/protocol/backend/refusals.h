#pragma once

#include <cstdint>
#include <string>

#include "protocol/backend/contract.h"

// How the backend refuses a call: over HTTP as the body of the code's status, over the socket as
// the message of the kind "error". `code` is an `api::Code`.
namespace zidu::api {

struct RefusalBody {
    std::string error;
    std::int64_t code = 0;
};
inline auto LayoutOf(RefusalBody& m) {
    return Layout(Member("error", m.error), Member("code", m.code));
}

struct SocketRefusalBody {
    std::string message;
    std::int64_t code = 0;
};
inline auto LayoutOf(SocketRefusalBody& m) {
    return Layout(Member("message", m.message), Member("code", m.code));
}

}  // namespace zidu::api
