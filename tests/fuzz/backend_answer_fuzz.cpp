#include <cstdlib>

#include "protocol/backend/calls.h"
#include "protocol/backend/json.h"

namespace zidu::api {
namespace {

// Any document is either refused as malformed, or read as the answer of each call and written
// back as a text that reads as the same answer again.
template <class Answer>
void ReadAsAnswer(const nlohmann::json& document) {
    std::string text;
    try {
        text = Encode(Decode<Answer>(document));
    } catch (const Malformed&) {
        return;
    }
    if (Encode(Decode<Answer>(nlohmann::json::parse(text))) != text) {
        std::abort();
    }
}

// Or as a request's body, refused as the server refuses, or sent again as the same body.
template <Declaration Request>
void ReadAsRequest(const nlohmann::json& document) {
    if (!HasBody<Request>()) {
        return;
    }
    Request request{};
    try {
        ReadBody(request, document);
        Check(request);
    } catch (const Refusal&) {
        return;
    }
    Request again{};
    ReadBody(again, nlohmann::json::parse(BodyOf(request)));
    if (BodyOf(again) != BodyOf(request)) {
        std::abort();
    }
}

}  // namespace
}  // namespace zidu::api

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) {
        return 0;
    }
    std::apply(
        [&](auto... call) {
            (zidu::api::ReadAsAnswer<typename decltype(call)::Answer>(document), ...);
            (zidu::api::ReadAsRequest<decltype(call)>(document), ...);
        },
        std::tuple_cat(zidu::api::DeclaredCalls{}, zidu::api::DeclaredSocketCalls{}));
    // Which a purchase carries as its text, signed.
    zidu::api::ReadAsAnswer<zidu::api::Receipt>(document);
    return 0;
}
