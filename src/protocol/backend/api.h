#pragma once

#include <cstdint>
#include <string_view>

// What the game and the backend say to each other over HTTP and the backend's socket.
// docs/protocol.md has the calls, their JSON and their errors.
namespace zidu::api {

// Every call is under this path; the socket is `kSocketPath`.
inline constexpr std::string_view kPrefix = "/v1/";
inline constexpr std::string_view kSocketPath = "/v1/socket";

// The header that carries the server key on sign-in, and the session token on every other call.
inline constexpr std::string_view kServerKeyHeader = "X-Zidu-Server-Key";
inline constexpr std::string_view kBearer = "Bearer ";

// The numeric code of an error, beside its HTTP status. The game tells a refusal from a lost
// connection by it: a transport failure has no code at all.
enum class Code : std::int16_t {
    kInvalidArgument = 3,
    kNotFound = 5,
    kAlreadyExists = 6,
    kPermissionDenied = 7,
    kResourceExhausted = 8,
    kFailedPrecondition = 9,
    kInternal = 13,
    kUnavailable = 14,
    kUnauthenticated = 16,
};

// The HTTP status that goes with each code.
constexpr int StatusOf(Code code) {
    switch (code) {
        case Code::kInvalidArgument: return 400;
        case Code::kUnauthenticated: return 401;
        case Code::kPermissionDenied: return 403;
        case Code::kNotFound: return 404;
        case Code::kAlreadyExists: return 409;
        case Code::kFailedPrecondition: return 412;
        case Code::kResourceExhausted: return 429;
        case Code::kUnavailable: return 503;
        case Code::kInternal: break;
    }
    return 500;
}

// Bounds that both sides know.
// Every whole number of a call lies within this, either way: the largest range that a reader of
// JSON through doubles keeps exact, so that both ends read the same number.
inline constexpr std::int64_t kMaxWholeNumber = std::int64_t{1} << 53;
inline constexpr int kMaxDeviceIdBytes = 128;
inline constexpr int kMinDeviceIdBytes = 10;
inline constexpr int kMaxUserNameBytes = 128;
inline constexpr int kMaxDisplayNameBytes = 255;
// The avatar URL holds a profile record as JSON.
inline constexpr int kMaxAvatarUrlBytes = 4 * 1024;
inline constexpr int kMaxUsersPerRead = 100;
inline constexpr int kMaxCollectionBytes = 128;
inline constexpr int kMaxStorageKeyBytes = 128;
// A save file of a long career is about 40 KB, and base64 makes it a third larger.
inline constexpr int kMaxStorageValueBytes = 256 * 1024;
inline constexpr int kMaxObjectsPerCall = 16;
inline constexpr int kMaxFunctionIdBytes = 64;
inline constexpr int kMaxPayloadBytes = 64 * 1024;
inline constexpr int kMaxBoardIdBytes = 128;
// Records of one board read, and owners asked for, in one call.
inline constexpr int kMaxBoardRecordsPerRead = 100;
// Scores and subscores stay within this, either way, so that sums of many writes still fit.
inline constexpr std::int64_t kMaxBoardScore = kMaxWholeNumber;

// The store's purchases.
inline constexpr int kMaxProductIdBytes = 128;
inline constexpr int kMaxDeveloperPayloadBytes = 256;
inline constexpr int kMaxPurchaseTokenBytes = 256;
// Also the orders of one look-up.
inline constexpr int kMaxPurchasesPerConsume = 32;
// An order id is a UUID's text; this leaves room for another form of about its size.
inline constexpr int kMaxOrderIdBytes = 64;
// Analytics: a batch, one event, and a read back.
inline constexpr int kMaxAnalyticsEventsPerCall = 100;
// The longest kind that is read, before it is checked to be one of the two.
inline constexpr int kMaxAnalyticsKindBytes = 16;
inline constexpr int kMaxAnalyticsNameBytes = 100;
inline constexpr int kMaxAnalyticsParametersBytes = 4 * 1024;
inline constexpr int kMaxAnalyticsEventsPerRead = 1000;

}  // namespace zidu::api
