#include <array>
#include <cstdlib>

#include "server/rooms/room_service.h"

namespace zidu::server {
namespace {

// Aborts when the service sends what a client could not read, or uses a link that it has closed.
struct CheckedLink final : Link {
    void Send(std::string message) noexcept override {
        Require(isOpen);
        for (const wire::Report& report : wire::DecodeReports(message)) {
            if (const auto* welcome = std::get_if<wire::Welcome>(&report)) {
                identity = *welcome;
            }
        }
    }
    void Close(std::string_view /*reason*/) override { Require(std::exchange(isOpen, false)); }

    static void Require(bool holds) {
        if (!holds) {
            std::abort();
        }
    }

    bool isOpen = false;
    wire::Welcome identity;
};

// Each line of the script is a letter for what happens, a digit for the peer, and a message.
void Play(std::string_view script) {
    std::uint64_t counter = 0;
    const Limits tight{.rooms = 3, .ttlMs = 9000, .roomProperties = 6, .roomPropertyBytes = 64};
    RoomService service(tight, [&] { return ++counter; });
    std::array<CheckedLink, 4> links;
    Time now{};
    while (script.size() >= 2) {
        CheckedLink& link = links[static_cast<unsigned char>(script[1]) % links.size()];
        const std::string_view message = script.substr(2, script.find('\n', 2) - 2);
        if (!std::exchange(link.isOpen, true)) {
            service.Open(link, now);
        }
        switch (script[0]) {
            case 'h': {  // no fuzzer guesses a secret, so this borrows that of the peer named next
                const auto& as = links[message.empty() ? 0 : message[0] & 3].identity;
                const wire::Hello hello{.userId = as.userId, .secret = as.secret};
                service.Receive(link, "[" + wire::Encode(hello) + "]", now);
                break;
            }
            case 'd':
                service.Lose(link, now);
                link.isOpen = false;
                break;
            case 't': service.Tick(now += Time(3)); break;
            default: service.Receive(link, message, now);
        }
        script.remove_prefix(std::min(script.size(), message.size() + 3));
    }
    // Nothing may be left behind once everybody has been silent for long enough.
    service.Tick(now + Time(100));
    service.Tick(now + Time(200));
    CheckedLink::Require(service.ConnectionCount() == 0 && service.RoomCount() == 0);
}

}  // namespace
}  // namespace zidu::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    zidu::server::Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
