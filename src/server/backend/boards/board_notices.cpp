#include "server/backend/boards/board_notices.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "server/net/server_log.h"
#include "server/store/postgres_sql.h"
#include "server/store/store.h"

namespace zidu::server {
namespace {

// How long the listener waits for a notice before it looks whether it must stop, or whether a
// write has waited too long.
constexpr std::chrono::milliseconds kPoll{100};
// After a failure to listen.
constexpr std::chrono::milliseconds kRetry{500};

std::string NewSender() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t space = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, space));
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return words;
}

// 0 for what is not a number.
std::uint64_t Number(std::string_view word) {
    std::uint64_t number = 0;
    std::from_chars(word.data(), word.data() + word.size(), number);
    return number;
}

}  // namespace

BoardNotices::BoardNotices(Store& store, const std::string& address)
    : store_(store),
      sender_(NewSender()),
      notifications_(ListenPostgres(address, std::string(kChannel))),
      listener_([this](std::stop_token stop) { Hear(stop); }) {}

BoardNotices::~BoardNotices() { Stop(); }

void BoardNotices::Stop() {
    listener_.request_stop();
    if (listener_.joinable()) {
        listener_.join();
    }
}

BoardNotices::Notice BoardNotices::Next() {
    Notice notice{.number = ++sent_, .known = known_};
    const std::lock_guard lock(lock_);
    // Unless nobody would hear it: a process that does not listen may miss another.
    if (listenings_ % 2 == 0 || !acknowledged_.empty()) {
        notice.text = fmt::format("w {} {}", sender_, notice.number);
    }
    return notice;
}

void BoardNotices::AnswerWhenHeard(const Notice& sent, std::uint64_t listening,
                                   std::function<void()> answer) {
    if (sent.number == 0 || listening % 2 == 0) {
        answer();
        return;
    }
    if (sent.text.empty()) {
        if (known_ == sent.known) {
            answer();  // nobody to tell
            return;
        }
        try {
            Tell(fmt::format("w {} {}", sender_, sent.number));
        } catch (const std::exception& error) {
            Log(fmt::format("telling of a board write: {}", error.what()));
            answer();
            return;
        }
    }
    {
        const std::lock_guard lock(lock_);
        if (listenings_ == listening && std::ranges::any_of(acknowledged_, [&](const auto& peer) {
                return peer.second < sent.number;
            })) {
            waiting_.emplace(sent.number,
                             Waiting{std::move(answer), std::chrono::steady_clock::now()});
            return;
        }
    }
    answer();
}

bool BoardNotices::Behind() const {
    // Listening first: a beginning counts a notice before it counts itself. One that has come and
    // is still to be counted may be another's write.
    return listenings_ % 2 == 0 || othersHeard_ > lookedAfter_ || notifications_->Unheard();
}

void BoardNotices::LookedAfter(std::uint64_t heard) {
    // Looks that overlap may end in any order.
    std::uint64_t after = lookedAfter_;
    while (after < heard && !lookedAfter_.compare_exchange_weak(after, heard)) {
    }
}

void BoardNotices::Tell(const std::string& text) {
    // A notice is heard at the commit, not once it is on disk, and is worth nothing after a
    // crash: its commit need not wait for the disk.
    store_.Run(postgres::kNotifyUnsynced, {std::string(kChannel), text});
}

void BoardNotices::Hear(std::stop_token stop) {
    bool listening = false;
    // No notice may come now: every write that waits is answered, and the others are known again
    // from their next notice.
    const auto stopListening = [&] {
        std::map<std::uint64_t, Waiting> waiting;
        {
            const std::lock_guard lock(lock_);
            ++listenings_;
            waiting.swap(waiting_);
            acknowledged_.clear();
        }
        listening = false;
        for (auto& [sent, write] : waiting) {
            write.answer();
        }
    };
    while (!stop.stop_requested()) {
        std::vector<std::string> texts;
        try {
            // At once the first time: listening has begun when it returns.
            texts = notifications_->Wait(listening ? kPoll : std::chrono::milliseconds(0));
        } catch (const std::exception& error) {
            if (listening) {
                Log(fmt::format("listening for board writes: {}", error.what()));
                stopListening();
            }
            std::this_thread::sleep_for(kRetry);
            continue;
        }
        std::vector<std::string> told;
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard lock(lock_);
            if (!listening) {
                // What the others wrote before it began was told to nobody here: the next read
                // looks.
                ++othersHeard_;
                ++listenings_;
                listening = true;
                told.push_back("h " + sender_);
            }
            due = TakeIn(texts, told);
        }
        for (const auto& answer : due) {
            answer();
        }
        try {
            for (const std::string& text : told) {
                Tell(text);
            }
        } catch (const std::exception& error) {
            // The writers that wait for it forget this process after a while.
            Log(fmt::format("acknowledging board writes: {}", error.what()));
        }
    }
    if (listening) {
        stopListening();
        try {
            Tell("b " + sender_);
        } catch (const std::exception& error) {
            Log(fmt::format("saying goodbye to the other processes' board writes: {}",
                            error.what()));
        }
    }
}

std::vector<std::function<void()>> BoardNotices::TakeIn(const std::vector<std::string>& texts,
                                                        std::vector<std::string>& told) {
    std::map<std::string, std::uint64_t> writes;  // the last statement heard of each writer
    for (const std::string& text : texts) {
        const std::vector<std::string_view> words = Words(text);
        if (words.size() < 2 || words[1] == sender_) {
            continue;
        }
        const std::string peer(words[1]);
        if (words[0] == "b") {
            acknowledged_.erase(peer);
            continue;
        }
        // Known from its first notice, with nothing sent before to acknowledge. It may have
        // written while it was unknown, and sent no notice: the next read looks.
        const auto [known, added] = acknowledged_.try_emplace(peer, sent_.load());
        if (added) {
            ++known_;
            ++othersHeard_;
        }
        if (words[0] == "w" && words.size() == 3) {
            ++othersHeard_;
            std::uint64_t& last = writes[peer];
            last = std::max(last, Number(words[2]));
        } else if (words[0] == "a" && words.size() == 4 && words[2] == sender_) {
            known->second = std::max(known->second, Number(words[3]));
        } else if (words[0] == "h") {
            // So that the newcomer knows of this process before the first write of either.
            told.push_back("p " + sender_);
        }
    }
    for (const auto& [writer, number] : writes) {
        told.push_back(fmt::format("a {} {} {}", sender_, writer, number));
    }
    return Due();
}

std::vector<std::function<void()>> BoardNotices::Due() {
    std::vector<std::function<void()>> due;
    const auto now = std::chrono::steady_clock::now();
    while (!waiting_.empty()) {
        auto first = waiting_.begin();
        std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
        for (const auto& [peer, acknowledged] : acknowledged_) {
            least = std::min(least, acknowledged);
        }
        if (first->first <= least) {
            due.push_back(std::move(first->second.answer));
            waiting_.erase(first);
            continue;
        }
        if (now - first->second.since < kMostWait) {
            break;
        }
        std::erase_if(acknowledged_, [&](const auto& peer) {
            if (peer.second >= first->first) {
                return false;
            }
            Log(
                fmt::format("forgetting process {} of the board writes: it has not acknowledged "
                            "one for {} ms",
                            peer.first, kMostWait.count()));
            return true;
        });
    }
    return due;
}

}  // namespace zidu::server
