#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "protocol/backend/calls.h"
#include "protocol/backend/flat_json.h"
#include "protocol/backend/json.h"
#include "protocol/backend/refusals.h"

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

// Any text that a fast reader of bodies takes, it reads as the full parser reads it.
void ReadAsFlatBody(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (nlohmann::json flat; ReadFlatObject(text, flat) && flat != document) {
        std::abort();
    }
    constexpr std::array<std::string_view, 2> kNames = {"score", "subscore"};
    std::array<std::optional<std::int64_t>, 2> values;
    if (!ReadWholeNumbers(text, kNames, values)) {
        return;
    }
    // Then every member is a whole number, and each named one is the value read.
    if (!document.is_object()) {
        std::abort();
    }
    for (const auto& [name, value] : document.items()) {
        if (!value.is_number_integer()) {
            std::abort();
        }
    }
    for (size_t at = 0; at < kNames.size(); ++at) {
        const auto found = document.find(kNames[at]);
        if (values[at] ? found == document.end() || *found != *values[at]
                       : found != document.end()) {
            std::abort();
        }
    }
}

}  // namespace
}  // namespace zidu::api

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    zidu::api::ReadAsFlatBody(std::string_view(reinterpret_cast<const char*>(data), size));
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
    // What a refused call brings back instead of its answer.
    zidu::api::ReadAsAnswer<zidu::api::RefusalBody>(document);
    zidu::api::ReadAsAnswer<zidu::api::SocketRefusalBody>(document);
    return 0;
}
