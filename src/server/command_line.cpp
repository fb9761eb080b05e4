#include "server/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace zidu::server {
namespace {

struct LimitOption {
    std::string_view name;
    int Limits::*limit;
    std::string_view meaning;
};

constexpr LimitOption kLimitOptions[] = {
    {"--max-connections", &Limits::connections, "open connections"},
    {"--max-connections-per-address", &Limits::connectionsPerAddress, "of those, from one address"},
    {"--max-handshake-ms", &Limits::handshakeMs, "time for the TLS and WebSocket handshakes"},
    {"--max-silence-ms", &Limits::silenceMs, "time without a message from a client"},
    {"--max-message-bytes", &Limits::messageBytes, "one message from a client"},
    {"--max-messages-per-second", &Limits::messagesPerSecond, "from one client"},
    {"--max-bytes-per-second", &Limits::bytesPerSecond, "from one client"},
    {"--max-queued-bytes", &Limits::queuedBytes, "held for a client that does not read"},
    {"--max-rooms", &Limits::rooms, "rooms, abandoned ones included"},
    {"--max-rooms-per-connection", &Limits::roomsPerConnection, "created over one connection"},
    {"--max-players-per-room", &Limits::playersPerRoom, "a room's size"},
    {"--max-ttl-ms", &Limits::ttlMs, "time-to-live of a slot or an empty room"},
    {"--max-key-bytes", &Limits::keyBytes, "a property's key, a room's name"},
    {"--max-value-bytes", &Limits::valueBytes, "a property's value, an event's text"},
    {"--max-room-properties", &Limits::roomProperties, "keys of one room"},
    {"--max-room-property-bytes", &Limits::roomPropertyBytes, "keys and values of one room"},
    {"--max-player-properties", &Limits::playerProperties, "keys of one player"},
    {"--max-player-property-bytes", &Limits::playerPropertyBytes, "keys and values of one player"},
};

void PrintHelp() {
    const Settings defaults;
    fmt::print(
        "Usage: zidu-server [options]\n"
        "The room service of Zidu. GET /health says whether it is up; SIGTERM stops it.\n\n"
        "  --listen ADDRESS:PORT   where to listen; port 0 takes a free one (default {}:{})\n"
        "  --tls-certificate FILE  serve wss and https with this PEM certificate chain\n"
        "  --tls-key FILE          and this PEM private key\n"
        "  --help, --version\n\n"
        "Limits, each followed by a positive number:\n",
        defaults.address, defaults.port);
    for (const LimitOption& option : kLimitOptions) {
        fmt::print("  {:<31}{} (default {})\n", option.name, option.meaning,
                   defaults.limits.*option.limit);
    }
}

template <class Number>
Number ParseNumber(std::string_view text, Number least, std::string_view option) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < least) {
        throw std::invalid_argument(fmt::format("{} needs a number from {} to {}, not \"{}\"",
                                                option, least, std::numeric_limits<Number>::max(),
                                                text));
    }
    return number;
}

void ParseEndpoint(std::string_view text, Settings& settings) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        throw std::invalid_argument("--listen needs ADDRESS:PORT");
    }
    std::string_view address = text.substr(0, colon);
    if (address.starts_with('[') && address.ends_with(']')) {
        address = address.substr(1, address.size() - 2);
    }
    settings.address = address;
    settings.port = ParseNumber<std::uint16_t>(text.substr(colon + 1), 0, "The port");
}

}  // namespace

std::optional<Settings> ParseCommandLine(std::span<const char* const> arguments) {
    Settings settings;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view name = *next;
        const auto value = [&]() -> std::string_view {
            if (++next == arguments.end()) {
                throw std::invalid_argument(fmt::format("{} needs a value", name));
            }
            return *next;
        };
        const auto* limit = std::ranges::find(kLimitOptions, name, &LimitOption::name);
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
        } else if (limit != std::end(kLimitOptions)) {
            settings.limits.*limit->limit = ParseNumber(value(), 1, name);
        } else {
            throw std::invalid_argument(fmt::format("Unknown option {}; see --help", name));
        }
    }
    if (settings.certificateFile.empty() != settings.keyFile.empty()) {
        throw std::invalid_argument("--tls-certificate and --tls-key go together");
    }
    return settings;
}

}  // namespace zidu::server
