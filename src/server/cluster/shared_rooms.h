#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "server/rooms/shared_directory.h"
#include "server/store/store.h"

namespace zidu::server {

// The shared directory in PostgreSQL. Its requests and writes run in the order made, on a thread
// of its own, so that a write is never overtaken by a later request of the same process. A write
// that meets a database that does not answer is tried again until it takes; the requests behind
// it are answered at once that the directory does not answer, rather than kept waiting.
class SharedRooms final : public SharedDirectory {
public:
    using Runner = std::function<void(std::function<void()>)>;

    // `toNetwork` brings an answer to the room service's thread.
    SharedRooms(Store& store, std::string processId, Runner toNetwork);
    ~SharedRooms() override;
    // Nothing more runs, and nothing is answered, once it returns.
    void Stop();

    void Match(const std::string& offer, const std::string& userId, Answer answer) override;
    void Seat(const std::string& room, const std::string& userId, bool mayTakeFree,
              Answer answer) override;
    void Register(const std::string& room, int maxPlayers, const std::optional<std::string>& offer,
                  const std::string& userId, Answer answer) override;
    void File(const std::string& room, bool open, const std::optional<std::string>& offer) override;
    void Vacate(const std::string& room, const std::string& userId) override;
    void Remove(const std::string& room) override;
    void Restore(const std::string& room, int maxPlayers, bool open,
                 const std::optional<std::string>& offer,
                 const std::vector<std::string>& seats) override;

private:
    struct Job {
        // In transactions of its own; throws Unavailable when the database does not answer.
        std::function<void()> run;
        // A request's answer when it cannot be carried out; none for a write.
        Answer answer;
    };

    void Ask(std::function<Place()> request, Answer answer);
    void Write(std::function<void(Transaction&)> write);
    void Work(std::stop_token stop);
    void Reply(const Answer& answer, Place place);

    Place TryMatch(const std::string& offer, const std::string& userId, bool& contended);
    Place TakeSeat(const std::string& room, const std::string& userId, bool mayTakeFree);

    Store& store_;
    const std::string process_;
    const Runner toNetwork_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread worker_;
};

}  // namespace zidu::server
