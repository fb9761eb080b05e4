#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace zidu::server {

class Notifications;
class Store;

// How the processes that share one PostgreSQL database tell each other of their board writes, so
// that a read needs to ask the database only after another process has written.
//
// Each statement that writes records sends a notice at its commit, numbered by its process in the
// order of its commits. Every process that hears another's notices counts them, so that its next
// read looks, and says so in a notice of its own: its acknowledgement. A write is answered once
// every other process known to be listening has acknowledged its statement: a call right after
// it, on any of them, sees it. A process is known from its first notice on, and forgotten when it
// says goodbye, or when it leaves a statement unacknowledged for `kMostWait`: a process that has
// stalled that long, or died, holds up no write for longer. Each process says that it listens
// when it begins, and every other answers, so that they know each other before either writes; a
// process that listens and knows no other sends no notice, and the one that comes next looks
// once it knows of it. So only the writes that come in the moment between a newcomer's beginning
// and its being known answer before it has heard of them.
//
// Texts, words apart: "w <sender> <number>" a write, "a <sender> <writer> <number>" the
// acknowledgement of the writer's statements up to that number, "h <sender>" listening has begun,
// "b <sender>" it has ended.
class BoardNotices {
public:
    static constexpr std::string_view kChannel = "zidu_boards";
    static constexpr std::chrono::milliseconds kMostWait{1000};

    // Listens at `address`, the store's database, on a thread of its own; its own notices go
    // through `store`.
    BoardNotices(Store& store, const std::string& address);
    ~BoardNotices();
    // Stops listening and answers every write that waits.
    void Stop();

    struct Notice {
        std::uint64_t number = 0;  // 0: none was committed
        std::string text;          // empty when none is sent
        std::uint64_t known = 0;   // `known_` then
    };
    // The next statement's notice.
    Notice Next();
    // To be read before a write's first statement, and given to `AnswerWhenHeard`.
    std::uint64_t Listening() const { return listenings_; }
    // Runs `answer`, on the listener's thread or this one, once every other process has
    // acknowledged the notice `sent` of the last statement that committed, which it sends now
    // if it was not sent and another process has become known meanwhile; at once when none was
    // committed, or when listening has begun or ended since `listening`, or when no other
    // process is known.
    void AnswerWhenHeard(const Notice& sent, std::uint64_t listening, std::function<void()> answer);

    // Whether a read must first look at the store: while this process cannot hear the others,
    // or once it has heard a notice of theirs that no look began after. Asks the database
    // nothing.
    bool Behind() const;
    // To be read before a look, and given to `LookedAfter` once it has been taken in.
    std::uint64_t Heard() const { return othersHeard_; }
    void LookedAfter(std::uint64_t heard);

private:
    struct Waiting {
        std::function<void()> answer;
        std::chrono::steady_clock::time_point since;
    };

    void Hear(std::stop_token stop);
    // What a wake of the listener heard: returns the writes that are due now. Under `lock_`.
    std::vector<std::function<void()>> TakeIn(const std::vector<std::string>& texts,
                                              std::vector<std::string>& acknowledgements);
    // The writes that every known process has acknowledged, and those that waited too long, whose
    // laggards are forgotten. Under `lock_`.
    std::vector<std::function<void()>> Due();
    void Tell(const std::string& text);

    Store& store_;
    const std::string sender_;  // this process's, drawn at random
    std::atomic<std::uint64_t> sent_ = 0;
    std::atomic<std::uint64_t> known_ = 0;  // the processes that have become known
    // Odd while listening: each beginning and each end of listening counts one.
    std::atomic<std::uint64_t> listenings_ = 0;
    // The others' notices heard, and how many of them the latest look began after.
    std::atomic<std::uint64_t> othersHeard_ = 0;
    std::atomic<std::uint64_t> lookedAfter_ = 0;
    std::mutex lock_;  // of the two below, and of every change of `listenings_`
    // The last statement of this process that each other process has acknowledged, by sender.
    std::map<std::string, std::uint64_t> acknowledged_;
    std::map<std::uint64_t, Waiting> waiting_;  // by the statement that they wait for
    std::unique_ptr<Notifications> notifications_;
    std::jthread listener_;  // last: it ends before what it uses
};

}  // namespace zidu::server
