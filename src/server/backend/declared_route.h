#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "protocol/backend/flat_json.h"
#include "protocol/backend/json.h"
#include "server/backend/call.h"

// A route made from a call's declaration: the request read and bounded as declared, the answer
// written as declared, the route's own work a function from the one to the other.
namespace zidu::server {

struct Backend;

template <api::Declaration Request>
using Handler = typename Request::Answer (*)(Backend& backend, Call& call, Request& request);

namespace declared {

// The usual body of the most frequent calls, a flat object of whole numbers, is read without
// building a document. False when the request has members of another kind, or the body is not of
// that form, or lacks a member that it must hold: the document then reads it, and refuses it as it
// says.
template <api::Declaration Request>
bool ReadNumbersAlone(const std::string& body, Request& request) {
    constexpr size_t kMost = 4;
    std::array<std::string_view, kMost> names{};
    std::array<std::int64_t*, kMost> targets{};
    std::array<bool, kMost> required{};
    size_t count = 0;
    bool numbersAlone = true;
    const auto one = [&](auto field) {
        if (field.place != api::Place::kBody) {
            return;
        }
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::int64_t>) {
            if (count < kMost) {
                names[count] = field.name;
                targets[count] = &field.value;
                required[count++] = field.required;
                return;
            }
        }
        numbersAlone = false;
    };
    std::apply([&](auto... field) { (one(field), ...); }, LayoutOf(request));
    std::array<std::optional<std::int64_t>, kMost> values;
    if (!numbersAlone || count == 0 ||
        !api::ReadWholeNumbers(body, std::span(names.data(), count),
                               std::span(values.data(), count))) {
        return false;
    }
    for (size_t at = 0; at < count; ++at) {
        if (!values[at] && required[at]) {
            return false;
        }
        if (values[at]) {
            *targets[at] = *values[at];
        }
    }
    return true;
}

// The same for the sign-in's bodies, flat objects of strings and true or false: each member read
// into its place as the document would read it. False, with any of the request's body members
// already written, when the request has members of another kind, or the body is not of that form,
// or lacks a member that it must hold, or gives one of its members twice or of the wrong kind.
template <api::Declaration Request>
bool ReadTextsAlone(std::string_view body, Request& request) {
    auto layout = LayoutOf(request);
    std::array<bool, std::tuple_size_v<decltype(layout)>> given{};
    bool textsAlone = true;
    std::apply(
        [&](const auto&... field) {
            const auto one = [&](const auto& field) {
                using Value = std::remove_cvref_t<decltype(field.value)>;
                textsAlone = textsAlone &&
                             (field.place != api::Place::kBody ||
                              std::is_same_v<Value, std::string> || std::is_same_v<Value, bool>);
            };
            (one(field), ...);
        },
        layout);
    const auto take = [&](std::string_view name, const api::FlatValue& value, bool /*inPlace*/) {
        bool fits = true;
        size_t index = 0;
        const auto one = [&](auto& field) {
            using Value = std::remove_cvref_t<decltype(field.value)>;
            const bool named = field.place == api::Place::kBody && field.name == name;
            if (named && std::exchange(given[index], true)) {
                fits = false;  // the document would keep the last
            } else if (named) {
                if constexpr (std::is_same_v<Value, std::string>) {
                    fits = fits && value.isText;
                    field.value.assign(value.text);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    fits = fits && !value.isText;
                    field.value = value.truth;
                }
            }
            ++index;
        };
        std::apply([&](auto&... field) { (one(field), ...); }, layout);
        return fits;
    };
    if (!textsAlone || !api::ReadFlatMembers(body, take)) {
        return false;
    }
    size_t index = 0;
    bool complete = true;
    std::apply(
        [&](const auto&... field) {
            const auto one = [&](const auto& field) {
                complete = complete &&
                           (field.place != api::Place::kBody || !field.required || given[index]);
                ++index;
            };
            (one(field), ...);
        },
        layout);
    return complete;
}

template <api::Declaration Request>
Request ReadRequest(const Call& call) {
    Request request{};
    const auto readAddress = [&] {
        if constexpr (api::Call<Request>) {
            api::ReadAddress(request, call.captures, call.request.query);
        }
    };
    readAddress();
    if (api::HasBody<Request>() && !ReadNumbersAlone(call.request.body, request) &&
        !ReadTextsAlone(call.request.body, request)) {
        // What a fast reader wrote is not the document's to find.
        request = Request{};
        readAddress();
        api::ReadBody(request, call.Body());
    }
    api::Check(request);
    return request;
}

// The usual answers, a sign-in's of some 200 bytes among them, fit without the text growing on
// the way.
inline constexpr size_t kUsualAnswerBytes = 256;

template <class Answer>
std::string Written(const Answer& answer) {
    std::string text;
    text.reserve(kUsualAnswerBytes);
    api::codec::Write(text, answer);
    return text;
}

template <api::Declaration Request, Handler<Request> handle>
std::string Answer(Backend& backend, Call& call) {
    Request request = ReadRequest<Request>(call);
    return Written(handle(backend, call, request));
}

}  // namespace declared

}  // namespace zidu::server
