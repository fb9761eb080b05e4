/*
 * Drives the load from a single thread: one epoll loop sends the writes as they fall due and reads
 * the clients' sockets in between. Each write carries its own index, which turns up again in every
 * copy, so the index alone gives the time from which a delay is counted. The loop ends once writes
 * * copies stamps have come in.
 */
#include "room_load.h"

#include <sys/epoll.h>

#include <array>
#include <span>

namespace zidu {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

std::vector<double> Drive(std::deque<RawClient>& clients, int perSecond, int writes, int copies,
                          const std::string& padding) {
    const int poller = epoll_create1(EPOLL_CLOEXEC);
    for (RawClient& client : clients) {
        epoll_event readable{EPOLLIN, {.ptr = &client}};
        epoll_ctl(poller, EPOLL_CTL_ADD, client.descriptor(), &readable);
    }
    // Encoded once: the driver must cost little beside what it drives.
    wire::SetRoom write{{{"25", "3"}, {"27", "2"}, {"26", "#"}}};
    if (!padding.empty()) {
        write.properties.Set("28", padding);
    }
    // The text is cut around the # but keeps its quotes, so write 42 goes out with "42" in that
    // place.
    const std::string encoded = "[" + wire::Encode(write) + "]";
    const size_t number = encoded.find(R"("#")") + 1;
    const std::string_view before = std::string_view(encoded).substr(0, number);
    const std::string_view after = std::string_view(encoded).substr(number + 1);
    constexpr std::string_view kStamp = R"(["26",")";

    const auto start = Steady::now();
    // At 5,000 writes a second, write 10,000 is due 2 s after the start. Delays count from here
    // and not from the actual send, so a late driver adds to them.
    const auto dueTime = [&](int write) { return start + 1.0s * write / perSecond; };
    std::vector<double> delays;
    std::string message;
    for (int sent = 0; std::ssize(delays) < writes * copies;) {
        if (Steady::now() > dueTime(writes) + 10s) {
            throw std::runtime_error("Some writes never arrived");
        }
        for (; sent < writes && dueTime(sent) <= Steady::now(); ++sent) {
            message.assign(before).append(std::to_string(sent)).append(after);
            // The stride keeps the writes of one room apart.
            clients[sent * 7919ULL % clients.size()].Send(message);
        }
        // Until something arrives or the next write is due.
        using std::chrono::nanoseconds;
        // The next write may have come due meanwhile, and a negative timeout is invalid. After the
        // last write, short waits keep the deadline above checked.
        const nanoseconds wait = std::max(
            nanoseconds{},
            sent < writes ? std::chrono::duration_cast<nanoseconds>(dueTime(sent) - Steady::now())
                          : nanoseconds(1ms));
        const timespec timeout{.tv_sec = 0, .tv_nsec = std::min<long>(wait.count(), 999'999'999)};
        std::array<epoll_event, 64> ready{};
        // A failed or interrupted wait returns -1, taken as no events.
        for (const auto& event : std::span(ready).first(std::max(
                 0, epoll_pwait2(poller, ready.data(), ready.size(), &timeout, nullptr)))) {
            auto& client = *static_cast<RawClient*>(event.data.ptr);
            do {
                const std::string received = client.Receive().value();
                // Messages without a stamp are read and dropped.
                if (const size_t at = received.find(kStamp); at != std::string::npos) {
                    const int stamp = std::stoi(received.substr(at + kStamp.size()));
                    delays.push_back((Steady::now() - dueTime(stamp)) / 1ms);
                }
            } while (client.HasUnread());
        }
    }
    close(poller);
    return delays;
}

}  // namespace zidu
