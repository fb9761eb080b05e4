/*
 * Turns the program's arguments into a Settings, or prints the help or the version and returns
 * nothing. Options that set a limit live in two tables, which both the parser and the help read,
 * so a new row is accepted and documented at once. The other options are matched by name in one
 * chain, and the help spells them out by hand. A repeated option overwrites its earlier value. Bad
 * input throws std::invalid_argument, which main prints before it exits with 1.
 */
#include "server/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace zidu::server {
namespace {

// An option that sets one of the limits of `Owner`.
template <class Owner>
struct LimitOption {
    // Compared whole with the argument, so it includes the leading dashes.
    std::string_view name;
    // Being a pointer to an int member, it lets one parsing branch set whichever limit the row
    // names.
    int Owner::*limit;
    std::string_view meaning;
};

// The help prints the rows in this order, and meanings such as "of those" or "past those" refer to
// the rows above them, so a row can't move alone.
constexpr LimitOption<Limits> kLimitOptions[] = {
    {"--max-connections", &Limits::connections, "open connections"},
    {"--max-connections-per-address", &Limits::connectionsPerAddress, "of those, from one address"},
    {"--max-overflow-connections", &Limits::overflowConnections,
     "past those, read only to answer /health or say that the server is full"},
    {"--max-overflow-per-address", &Limits::overflowPerAddress, "of those, from one address"},
    {"--max-handshake-ms", &Limits::handshakeMs, "time for the TLS and WebSocket handshakes"},
    {"--max-silence-ms", &Limits::silenceMs, "time without a message from a client"},
    {"--max-message-bytes", &Limits::messageBytes, "one message from a client"},
    {"--max-messages-per-second", &Limits::messagesPerSecond, "from one client"},
    {"--max-bytes-per-second", &Limits::bytesPerSecond, "from one client"},
    {"--max-queued-bytes", &Limits::queuedBytes, "held for a client that does not read"},
    {"--max-rooms", &Limits::rooms, "rooms, abandoned ones included"},
    {"--max-rooms-per-user", &Limits::roomsPerUser, "of those, created by one user"},
    {"--max-rooms-per-address", &Limits::roomsPerAddress, "of those, created from one address"},
    {"--rooms-kept-free", &Limits::roomsKeptFree, "the last rooms, for addresses that hold few"},
    {"--max-players-per-room", &Limits::playersPerRoom, "a room's size"},
    {"--max-ttl-ms", &Limits::ttlMs, "time-to-live of a slot or an empty room"},
    {"--max-key-bytes", &Limits::keyBytes, "a property's key, a room's name"},
    {"--max-value-bytes", &Limits::valueBytes, "a property's value, an event's text"},
    {"--max-room-properties", &Limits::roomProperties, "keys of one room"},
    {"--max-room-property-bytes", &Limits::roomPropertyBytes, "keys and values of one room"},
    {"--max-player-properties", &Limits::playerProperties, "keys of one player"},
    {"--max-player-property-bytes", &Limits::playerPropertyBytes, "keys and values of one player"},
};

// The parser tries this table after the one above, so a name present in both would set only the
// limit in the first.
constexpr LimitOption<BackendLimits> kBackendLimitOptions[] = {
    {"--max-request-bytes", &BackendLimits::requestBytes, "a backend call's body"},
    {"--max-calls-per-second", &BackendLimits::callsPerSecond, "backend calls from one address"},
    {"--max-sockets", &BackendLimits::sockets, "backend sockets, one a signed-in player"},
    {"--max-sockets-per-user", &BackendLimits::socketsPerUser, "of those, of one player"},
    {"--max-socket-silence-ms", &BackendLimits::socketSilenceMs,
     "time without a message on one of them; pinged at half of it"},
    {"--max-socket-message-bytes", &BackendLimits::socketMessageBytes, "one message on them"},
    {"--max-socket-messages-per-second", &BackendLimits::socketMessagesPerSecond, "on one of them"},
    {"--max-analytics-events-per-user", &BackendLimits::analyticsEventsPerUser,
     "analytics events kept of one player, the newest"},
    {"--max-analytics-hours", &BackendLimits::analyticsHours, "how long one is kept"},
    {"--database-connections", &BackendLimits::connectionsToDatabase,
     "connections to the database, and calls at once"},
};

// $XDG_DATA_HOME/zidu-server, or ~/.local/share/zidu-server.
std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // /zidu-server, at the root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/zidu-server";
    }
    // Reached only without a usable XDG_DATA_HOME.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/zidu-server";
    }
    // With neither variable, a folder relative to the working directory, so it depends on where
    // the server is started.
    return "zidu-server-data";
}

// Taking the array by reference lets N be deduced and keeps the table from decaying to a pointer,
// which the loop could not walk.
template <class Owner, size_t N>
void PrintLimits(const LimitOption<Owner> (&options)[N], const Owner& defaults) {
    for (const LimitOption<Owner>& option : options) {
        // The longest name, --max-socket-messages-per-second, has 32 characters, so 33 columns
        // leave it one space; a longer name needs a wider column here.
        fmt::print("  {:<33}{} (default {})\n", option.name, option.meaning,
                   defaults.*option.limit);
    }
}

void PrintHelp() {
    // A default-constructed Settings supplies the values shown, so they follow the defaults that
    // parsing starts from. The data folder is the exception: it comes from DefaultDataFolder, as
    // in ParseCommandLine, and varies with the caller's environment.
    const Settings defaults;
    fmt::print(
        "Usage: zidu-server [options]\n"
        "The room service and the backend of Zidu. GET /health says whether it is up and\n"
        "whether its database answers; SIGTERM stops it.\n\n"
        "  --listen ADDRESS:PORT   where to listen; port 0 takes a free one (default {}:{})\n"
        "  --tls-certificate FILE  serve wss and https with this PEM certificate chain\n"
        "  --tls-key FILE          and this PEM private key\n"
        "  --data-dir FOLDER       the SQLite database and the keys (default {})\n"
        "  --database URL          postgresql://... to share one PostgreSQL database among\n"
        "                          several servers; SQLite in the data folder by default\n"
        "  --public-url URL        where clients reach this server, ws://... or wss://..., for\n"
        "                          the others on its database to send players to its rooms\n"
        "                          (default: the address that it listens on)\n"
        "  --title-data FILE       the title data, a JSON object (default: the one built in)\n"
        "  --session-key-file F    the key that signs sessions, made if missing; every server on\n"
        "                          one database must read the same (default: in the data folder)\n"
        "  --receipt-key-file F    the key that signs the store's receipts, made if missing; the\n"
        "                          same for every server on one database (default: in the data\n"
        "                          folder)\n"
        "  --server-key KEY        what the game must show to sign in (default \"{}\")\n"
        "  --token-lifetime-s N    how long a session lasts, in seconds (default {})\n"
        "  --clock-offset-file F   milliseconds to add to the wall clock, read at each use;\n"
        "                          for tests that move time\n"
        "  --help, --version\n\n"
        "Limits, each followed by a positive number:\n",
        defaults.address, defaults.port, DefaultDataFolder(), defaults.backend.serverKey,
        defaults.backend.tokenLifetimeSeconds);
    PrintLimits(kLimitOptions, defaults.limits);
    PrintLimits(kBackendLimitOptions, defaults.backend.limits);
}

// Accepts a whole decimal number and nothing around it. Number is deduced from `least` unless the
// caller names it, and its range is the upper bound: as an int, "2147483648" is refused for
// overflowing.
template <class Number>
Number ParseNumber(std::string_view text, Number least, std::string_view option) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Three separate refusals: no digits or a value too large for the type, characters left over
    // as in "10x", and a number below the least allowed.
    if (error != std::errc{} || end != text.end() || number < least) {
        throw std::invalid_argument(fmt::format("{} needs a number from {} to {}, not \"{}\"",
                                                option, least, std::numeric_limits<Number>::max(),
                                                text));
    }
    return number;
}

void ParseEndpoint(std::string_view text, Settings& settings) {
    // The last colon separates the port, because an IPv6 address has colons of its own:
    // "[::1]:8080" splits into "[::1]" and "8080".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        throw std::invalid_argument("--listen needs ADDRESS:PORT");
    }
    std::string_view address = text.substr(0, colon);
    // Brackets only set an IPv6 address apart from the port, so "[::1]" is stored as "::1".
    if (address.starts_with('[') && address.ends_with(']')) {
        address = address.substr(1, address.size() - 2);
    }
    settings.address = address;
    // The 16-bit type caps the port at 65535, and 0 is allowed because it asks for a free one.
    settings.port = ParseNumber<std::uint16_t>(text.substr(colon + 1), 0, "The port");
}

}  // namespace

// Expects the arguments without the program's name, which main skips.
std::optional<Settings> ParseCommandLine(std::span<const char* const> arguments) {
    Settings settings;
    // Set before the loop, so that --data-dir can replace it.
    settings.backend.dataFolder = DefaultDataFolder();
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view name = *next;
        // Moves the loop's own iterator on to the option's value, so a branch must call this
        // exactly once; a second call would swallow the next option. Whatever follows is taken as
        // the value, even if it starts with dashes.
        const auto value = [&]() -> std::string_view {
            if (++next == arguments.end()) {
                throw std::invalid_argument(fmt::format("{} needs a value", name));
            }
            return *next;
        };
        // Both searches give the table's end when the name isn't there, which the last branches of
        // the chain test before they use the row.
        const auto* limit = std::ranges::find(kLimitOptions, name, &LimitOption<Limits>::name);
        const auto* backendLimit =
            std::ranges::find(kBackendLimitOptions, name, &LimitOption<BackendLimits>::name);
        // Returns at once: arguments after it are not looked at, while a fault before it has
        // already thrown.
        if (name == "--help" || name == "-h") {
            PrintHelp();
            return std::nullopt;
        }
        if (name == "--version") {
            fmt::print("zidu-server {}\n", ZIDU_VERSION);
            return std::nullopt;
        }
        if (name == "--listen") {
            ParseEndpoint(value(), settings);
        } else if (name == "--tls-certificate") {
            settings.certificateFile = value();
        } else if (name == "--tls-key") {
            settings.keyFile = value();
        } else if (name == "--data-dir") {
            settings.backend.dataFolder = value();
        } else if (name == "--database") {
            settings.backend.database = value();
            // Both spellings of the scheme pass; only the prefix is checked here.
            if (!settings.backend.database.starts_with("postgresql://") &&
                !settings.backend.database.starts_with("postgres://")) {
                throw std::invalid_argument("--database takes a postgresql:// address");
            }
        } else if (name == "--public-url") {
            settings.publicUrl = value();
            if (!settings.publicUrl.starts_with("ws://") &&
                !settings.publicUrl.starts_with("wss://")) {
                throw std::invalid_argument("--public-url takes a ws:// or wss:// address");
            }
        } else if (name == "--session-key-file") {
            settings.backend.sessionKeyFile = value();
        } else if (name == "--receipt-key-file") {
            settings.backend.receiptKeyFile = value();
        } else if (name == "--title-data") {
            settings.backend.titleDataFile = value();
        } else if (name == "--server-key") {
            settings.backend.serverKey = value();
        } else if (name == "--token-lifetime-s") {
            // A session must last at least a minute. The literal also makes the number an int.
            settings.backend.tokenLifetimeSeconds = ParseNumber(value(), 60, name);
        } else if (name == "--clock-offset-file") {
            settings.backend.clockOffsetFile = value();
        } else if (limit != std::end(kLimitOptions)) {
            // The arrow binds tighter than `.*`, so this reads the row's member pointer first and
            // then applies it to the limits. For "--max-rooms 50" the row holds &Limits::rooms,
            // and 50 lands in settings.limits.rooms. The least is 1, so 0 can't be used to mean
            // "no limit".
            settings.limits.*limit->limit = ParseNumber(value(), 1, name);
        } else if (backendLimit != std::end(kBackendLimitOptions)) {
            settings.backend.limits.*backendLimit->limit = ParseNumber(value(), 1, name);
        } else {
            // Stray words without dashes end up here as well.
            throw std::invalid_argument(fmt::format("Unknown option {}; see --help", name));
        }
    }
    // Checked after the loop because the two may come in either order. Both empty or both given
    // passes; one alone throws.
    if (settings.certificateFile.empty() != settings.keyFile.empty()) {
        throw std::invalid_argument("--tls-certificate and --tls-key go together");
    }
    return settings;
}

}  // namespace zidu::server
