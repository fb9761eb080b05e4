#include <fmt/core.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "protocol/backend/flat_json.h"
#include "protocol/backend/functions.h"
#include "server/backend/accounts/users.h"
#include "server/backend/functions/statistics_reads.h"
#include "server/backend/functions/title_data.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// A function's payload, a JSON object. The game's own, flat objects of plain strings, are read in
// place; a document is built for any other, or for a function that reads more than text.
class Payload {
public:
    // Throws ApiError when the text is not a JSON object; it must outlive the payload.
    explicit Payload(std::string_view text) : text_(text) {
        flat_ = api::ReadFlatMembers(
            text, [this](std::string_view name, const api::FlatValue& value, bool inPlace) {
                if (!inPlace || count_ == members_.size()) {
                    return false;
                }
                members_[count_++] = {name, value};
                return true;
            });
        if (!flat_) {
            Document();
            if (!document_->is_object()) {
                throw ApiError(api::Code::kInvalidArgument, "The payload must hold a JSON object");
            }
        }
    }

    // A text member, as TextField reads it.
    std::string Text(std::string_view name, size_t maxBytes, bool required = true) const {
        return std::string(CheckedText(name, maxBytes, required));
    }

    // The same, as a piece of the payload or of its document, for a text that is only looked at.
    std::string_view CheckedText(std::string_view name, size_t maxBytes,
                                 bool required = true) const {
        if (!flat_) {
            return CheckedTextField(*document_, name, maxBytes, required);
        }
        // Of a name given twice, the document keeps the last.
        for (size_t at = count_; at-- > 0;) {
            if (const auto& [given, value] = members_[at]; given == name) {
                return server::CheckedText(name, /*given=*/true,
                                           value.isText ? std::optional(value.text) : std::nullopt,
                                           maxBytes, required);
            }
        }
        return server::CheckedText(name, /*given=*/false, std::nullopt, maxBytes, required);
    }

    const Json& Document() const {
        if (!document_) {
            document_ = ReadJson(text_);
        }
        return *document_;
    }

private:
    // The game's payloads hold two members at most.
    static constexpr size_t kMostMembers = 8;

    std::string_view text_;
    bool flat_ = false;
    std::array<std::pair<std::string_view, api::FlatValue>, kMostMembers> members_{};
    size_t count_ = 0;
    mutable std::optional<Json> document_;
};

// The game names its user in the payloads; the server takes it as a claim to check, never as the
// user to act for.
void RequireOwnUser(const Payload& payload, const Call& call) {
    if (payload.CheckedText("userId", api::kMaxUserNameBytes) != call.userId) {
        throw ApiError(api::Code::kPermissionDenied, "A player may only read and write their own");
    }
}

constexpr std::string_view kStatisticsOf =
    "SELECT name, value FROM statistics WHERE user_id = ? ORDER BY name";

Json Statistics(const Rows& rows) {
    Json statistics = Json::object();
    for (const Row& row : rows) {
        statistics[row.Text(0)] = row.Int(1);
    }
    return statistics;
}

// Each gives the JSON text of its answer's payload, written as a JSON string.
using Function = std::string (*)(Backend& backend, Call& call, const Payload& payload);

std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The server keeps no other data of a player for the game to read: an empty object, quoted.
std::string GetUserData(Backend&, Call& call, const Payload& payload) {
    RequireOwnUser(payload, call);
    return R"("{}")";
}

// The answer of a function whose payload comes later, from the worker that read it: taken once
// the function's own checks have passed, for it answers the call from then on.
std::function<void(std::exception_ptr, std::string)> AnswerLater(Call& call, std::string_view id) {
    return [id, finish = call.Later()](std::exception_ptr error, std::string payload) {
        std::string answer;
        if (!error) {
            answer = api::Encode(
                api::FunctionAnswer{.id = std::string(id), .payload = {{}, std::move(payload)}});
        }
        finish(error, std::move(answer));
    };
}

// Read in a batch with those of the other players who sign in meanwhile.
std::string GetUserStatistics(Backend& backend, Call& call, const Payload& payload) {
    RequireOwnUser(payload, call);
    backend.statisticsReads.Read(
        call.userId, [answer = AnswerLater(call, "get_user_statistics")](std::exception_ptr error,
                                                                         std::string statistics) {
            answer(error, error ? std::string() : Quoted(statistics));
        });
    return {};
}

// The updates are totals, which replace the stored ones.
std::string UpdateUserStatistics(Backend& backend, Call& call, const Payload& payload) {
    RequireOwnUser(payload, call);
    const Json& document = payload.Document();
    const auto updates = document.find("updates");
    if (updates == document.end() || !updates->is_object() || updates->size() > 64) {
        throw ApiError(api::Code::kInvalidArgument,
                       "\"updates\" must map up to 64 names to numbers");
    }
    Json statistics;
    backend.store.Transact([&](Transaction& transaction) {
        RequireUser(transaction, call.userId);
        for (const auto& [name, value] : updates->items()) {
            const auto number = WholeNumber(value);
            if (name.size() > api::kMaxStorageKeyBytes || !number) {
                throw ApiError(api::Code::kInvalidArgument,
                               "A statistic is a name and a whole number");
            }
            transaction.Execute(
                "INSERT INTO statistics (user_id, name, value) VALUES (?, ?, ?) "
                "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value",
                {call.userId, name, *number});
        }
        statistics = Statistics(transaction.Query(kStatisticsOf, {call.userId}));
    });
    return Quoted(statistics.dump());
}

// Only the group's superadmin and admins may set it; the text is kept as given.
std::string UpdateGroupMetadata(Backend& backend, Call& call, const Payload& payload) {
    const std::string groupId = payload.Text("group_id", api::kMaxStorageKeyBytes);
    const std::string metadata = payload.Text("metadata", api::kMaxPayloadBytes);
    backend.store.Transact([&](Transaction& transaction) {
        const auto member = transaction.QueryOne(
            "SELECT state FROM group_members WHERE group_id = ? AND user_id = ?",
            {groupId, call.userId});
        if (!member || member->Int(0) > 1) {
            throw ApiError(api::Code::kPermissionDenied,
                           "Only the clan's leaders may change its details");
        }
        transaction.Execute("UPDATE groups SET metadata = ?, update_ms = ? WHERE id = ?",
                            {metadata, call.nowMs, groupId});
    });
    return Quoted(Json{{"group_id", groupId}, {"metadata", metadata}}.dump());
}

struct NamedFunction {
    std::string_view id;
    // None for the title data's, whose whole answer every player reads at sign-in: written once,
    // when the server read it.
    Function run;
    bool usesStore;
    // It queues its work, and begins on the network thread.
    bool beginsOnNetwork = false;
};

constexpr NamedFunction kFunctions[] = {
    {kTitleDataFunction, nullptr, false},
    {"get_user_Data", GetUserData, false},
    {"get_user_statistics", GetUserStatistics, true, true},
    {"update_user_statistics", UpdateUserStatistics, true},
    {"update_group_metadata", UpdateGroupMetadata, true},
};

const NamedFunction* FunctionOf(const Call& call) {
    const auto* function = std::ranges::find(kFunctions, call.captures.at(0), &NamedFunction::id);
    return function == std::end(kFunctions) ? nullptr : function;
}

bool FunctionUsesStore(const Backend& /*backend*/, const Call& call) {
    const NamedFunction* function = FunctionOf(call);
    return !function || function->usesStore;
}

bool FunctionBeginsOnNetwork(const Call& call) {
    const NamedFunction* function = FunctionOf(call);
    return function && function->beginsOnNetwork;
}

// The answer's payload is the function's JSON text, written as text: the title data, the largest,
// is never escaped again.
std::string CallFunction(Backend& backend, Call& call) {
    const auto request = declared::ReadRequest<api::CallFunction>(call);
    const auto* function = std::ranges::find(kFunctions, request.id, &NamedFunction::id);
    if (function == std::end(kFunctions)) {
        throw ApiError(api::Code::kNotFound, "No such server function");
    }
    const Payload payload(request.payload);
    if (!function->run) {
        return backend.titleData.answer();
    }
    return declared::Written(api::FunctionAnswer{
        .id = std::string(function->id), .payload = {{}, function->run(backend, call, payload)}});
}

constexpr Route kRoutes[] = {
    RouteAnsweredBy<api::CallFunction>(CallFunction, FunctionUsesStore, FunctionBeginsOnNetwork),
};

}  // namespace

std::span<const Route> FunctionRoutes() { return kRoutes; }

}  // namespace zidu::server
