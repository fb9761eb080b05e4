#pragma once

#include <string>

#include "protocol/backend/contract.h"

// The server functions, each named by its id; the payloads are JSON texts of the function's own.
namespace zidu::api {

struct FunctionAnswer {
    std::string id;
    // The title data, the largest, is kept quoted on the server and never escaped again.
    Encoded<std::string> payload;
};
inline auto LayoutOf(FunctionAnswer& m) {
    return Layout(Member("id", m.id), Member("payload", m.payload));
}

struct CallFunction {
    static constexpr Declared kCall{Method::kPost, "/v1/rpc/{}"};
    using Answer = FunctionAnswer;
    std::string id;
    std::string payload;  // a JSON object
};
inline auto LayoutOf(CallFunction& m) {
    return Layout(Segment("id", m.id), Member("payload", m.payload, UpTo(kMaxPayloadBytes)));
}

}  // namespace zidu::api
