/*
 * Each test plays several rounds on running server processes: it makes players and clans one call
 * at a time, gathers a random list of asks, and has Together release them at one moment from a
 * thread each. It then reads the server's state back and compares it with what the answers and the
 * rules allow. The clan tests also pass a channel's history to Replayed, which steps a ClanModel
 * through it. The random draws are made on the test's own thread while a round is built, so the
 * generator needs no lock.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "server/backend/backend_server.h"
#include "support/harness/push_socket.h"

namespace zidu {
namespace {

using nlohmann::json;
using testing::AnyOf;
using testing::Eq;

// Rounds of calls made at the same moment at each rule that a check guards, on the real server:
// each round's end state, and the order of changes that a clan's channel records, are checked
// against a plain model of the rules. The calls of a round are random: a failure names its seed,
// which ZIDU_TEST_SEED gives again.
constexpr int kRounds = 4;
// The analytics events that the servers keep of one player, few so that a round passes it.
constexpr int kAnalyticsEventsPerUser = 6;

struct Setup {
    Engine engine;
    int processes;
};

// Names the setup in the test's name as well as in failure output, so it must differ between
// setups and keep to letters, digits and underscores, as GoogleTest requires of parameter names.
std::string SetupName(const Setup& setup) {
    return PrintToString(setup.engine) + (setup.processes > 1 ? "TwoProcesses" : "");
}
// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// print the raw bytes of a Setup.
void PrintTo(const Setup& setup, std::ostream* out) { *out << SetupName(setup); }

struct Player {
    std::string token, id;
};

using Ask = std::function<HttpAnswer(const BackendCalls&)>;

// A clan's members as the rules allow them to change, one posted change at a time.
struct ClanModel {
    std::int64_t maxCount = 0;
    // A lower number is a higher rank, so a promotion is a decrement and a demotion an increment.
    // A player who is not in the map is a stranger to the clan.
    std::map<std::string, int> states;  // 0 superadmin, 1 admin, 2 member, 3 request

    // Counts the states strictly below the bound. With states 0, 1, 2 and 3 in the map, Count(3)
    // is 3, as a request takes no place, and Count(1) is 1.
    std::int64_t Count(int below) const {
        return std::ranges::count_if(states,
                                     [&](const auto& entry) { return entry.second < below; });
    }
    std::int64_t Members() const { return Count(3); }
    std::int64_t Superadmins() const { return Count(1); }

    // Applies a change as the channel records it, or says which rule it breaks.
    std::string Apply(int code, const std::string& who, const std::string& content) {
        const auto found = states.find(who);
        // A stranger gets 4, one past a request, so that a single comparison such as state > 2
        // covers both strangers and those who only asked. The lookup uses find, as operator[]
        // would enter a stranger as superadmin 0.
        const int state = found == states.end() ? 4 : found->second;
        // An empty answer means that the change was allowed. The states are touched only after a
        // case's check passes, so a forbidden change leaves the model as it was and the replay
        // goes on from there.
        switch (code) {
            case 0:
                // Code 0 carries both chat and requests to join. Only this exact text, byte for
                // byte, counts as a request; other text of code 0 changes nothing in the model.
                if (content != R"({"type":10})") {
                    return "";  // a player's own words
                }
                if (state != 4 || Members() >= maxCount) {
                    return "a request from a member, or to a full clan";
                }
                states[who] = 3;
                return "";
            case 3:
            case 4:
                // Code 3 lets in a stranger, from state 4, and code 4 accepts a request, from
                // state 3. Both need a free place before the change: with maxCount 3 and a founder
                // and two members present, Members() is 3 and another is one too many.
                if (state != (code == 3 ? 4 : 3) || Members() >= maxCount) {
                    return "a member too many, or one who never asked";
                }
                states[who] = 2;
                return "";
            case 5:
                // A sole superadmin may leave only as the last member. With one superadmin and one
                // admin, Members() is 2 and leaving breaks the rule; alone, it is 1 and the clan
                // may end. Open requests do not count as others left behind.
                if (state > 2 || (state == 0 && Superadmins() == 1 && Members() > 1)) {
                    return "the last superadmin left others behind, or a stranger left";
                }
                states.erase(who);
                return "";
            case 6:
                // Only a plain member can be removed: admins and superadmins are refused here, and
                // so are requests and strangers, whose states are 3 and 4.
                if (state != 2) {
                    return "a leader was removed";
                }
                states.erase(who);
                return "";
            case 7:
                // Only 2 and 1 can rise, to 1 and 0. The check keeps the decrement from taking a
                // superadmin to -1 or a request to member without an accept.
                if (state != 1 && state != 2) {
                    return "a promotion past the top";
                }
                --states[who];
                return "";
            case 9:
                // Only superadmins and admins can step down, to 1 and 2. A member is refused, as
                // the increment would turn 2 into 3, a request. Unlike leaving, stepping down is
                // refused to a sole superadmin even when nobody else is in the clan.
                if (state > 1 || (state == 0 && Superadmins() == 1)) {
                    return "the last superadmin stepped down";
                }
                ++states[who];
                return "";
            // A code that the model does not know fails the replay instead of being skipped, so
            // that no recorded change goes unchecked.
            default: return fmt::format("an unknown change {}", code);
        }
    }
};

// GoogleTest makes a new fixture for each test and setup, so servers, folder, seed and counters
// are shared by the rounds of one test but not between tests.
class ConcurrentRulesTest : public testing::TestWithParam<Setup> {
protected:
    void SetUp() override {
        // The processes are given the same key files, as a token that one process hands out is
        // used at the others. The call rate is set high because a round sends its calls in a
        // burst, and Together takes no status but the few that it lists.
        QStringList shared = {"--max-calls-per-second",
                              "100000",
                              "--session-key-file",
                              folder.filePath("session-key"),
                              "--receipt-key-file",
                              folder.filePath("receipt-key"),
                              "--max-analytics-events-per-user",
                              QString::number(kAnalyticsEventsPerUser)};
        // Only the Postgres setups have a database in common. Its address is added to the shared
        // arguments before any process starts, so that all of them work on the same data.
        if (GetParam().engine == Engine::kPostgres) {
            database.emplace();
            shared << "--database" << QString::fromStdString(database->address());
        }
        for (int process = 0; process < GetParam().processes; ++process) {
            // Each process has a data folder of its own, data-0, data-1 and so on, even where the
            // database is shared.
            servers.push_back(std::make_unique<ServerProcess>(
                shared +
                QStringList{"--data-dir", folder.filePath(QString("data-%1").arg(process))}));
        }
        const char* given = std::getenv("ZIDU_TEST_SEED");
        // The seed settles which calls a round makes, not how the server's threads interleave
        // them, so a rerun with the same seed repeats the calls but may need several tries to
        // repeat a failure. It is also part of the device, user and clan names.
        seed = given ? std::strtoul(given, nullptr, 10) : std::random_device()();
        random.seed(seed);
    }

    // Deals indexes out to the processes in turn: with two of them, asks 0, 2 and 4 go to the
    // first and 1 and 3 to the second. With one process they all go to it.
    int Port(size_t index) const { return servers[index % servers.size()]->url().port(); }
    // Without an index this is the first process, so setting up and reading back go through it
    // even when a round's asks were spread over two.
    BackendCalls Calls(size_t index = 0) const { return BackendCalls(Port(index)); }
    // Both ends are included, and least must not be above most. Adding, dropping or moving a draw
    // changes all that come after it, so an old seed then stands for another round.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    bool Chance() { return Between(0, 1) == 1; }

    Player NewPlayer() {
        // The counter makes each device new within the test, so the sign-in makes a new account. A
        // failed sign-in is reported here and leaves empty strings, and the test goes on.
        const HttpAnswer answer = Calls().SignIn(fmt::format("device-{}-{}", seed, ++players));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {answer.body.value("token", ""), answer.body.value("user_id", "")};
    }
    std::vector<Player> NewPlayers(int count) {
        std::vector<Player> made;
        for (int each = 0; each < count; ++each) {
            made.push_back(NewPlayer());
        }
        return made;
    }

    // The asks at one moment, each on a connection of its own, spread over the processes. Each is
    // answered or refused with a code, never failed.
    std::vector<HttpAnswer> Together(const std::vector<Ask>& asks) {
        // Sized before the threads start, so that each thread writes only its own element and the
        // vector never moves under them. Answers keep the order of the asks, which the tests rely
        // on to match the two.
        std::vector<HttpAnswer> answers(asks.size());
        // The latch opens when as many threads have arrived as there are asks. Every ask must
        // therefore have its thread, or the others would wait for good.
        std::latch start(std::ssize(asks));
        {
            // The inner block ends before the answers are read: each jthread joins as the vector
            // is destroyed, so by then every answer is written. The threads also end before the
            // latch and the answers that they refer to.
            std::vector<std::jthread> threads;
            for (size_t index = 0; index < asks.size(); ++index) {
                // The index is captured by value because the loop goes on changing it while the
                // threads start; the rest outlives the threads and is taken by reference.
                threads.emplace_back([&, index] {
                    // Made before the wait, so that the time it takes does not spread the calls
                    // out after the latch opens.
                    const BackendCalls calls = Calls(index);
                    start.arrive_and_wait();
                    answers[index] = asks[index](calls);
                });
            }
        }
        for (const HttpAnswer& answer : answers) {
            EXPECT_THAT(answer.status, AnyOf(Eq(200), Eq(403), Eq(404), Eq(409), Eq(412)))
                << answer.body;
            // A refusal must be a deliberate one: even with an accepted status, a body without a
            // code fails the test.
            EXPECT_TRUE(answer.status == 200 || answer.body.contains("code")) << answer.body;
        }
        return answers;
    }

    // A player's call, made at once or at the moment of a round.
    static Ask Create(const Player& founder, const std::string& name, bool open,
                      std::int64_t maxCount) {
        // Everything is captured by value, as the ask often runs long after the call that made it,
        // when a name formatted on the spot or a loop's variable is gone.
        return [=](const BackendCalls& calls) {
            return calls.Call("POST", "/v1/group",
                              {{"name", name}, {"open", open}, {"max_count", maxCount}},
                              founder.token);
        };
    }
    static Ask Act(const Player& actor, const std::string& group, const std::string& action,
                   const std::string& target = {}) {
        return [=](const BackendCalls& calls) {
            // A target is left out for what a player does to themselves, such as join and leave;
            // add, promote, demote and kick name the other player in the query.
            return calls.Call(
                "POST",
                "/v1/group/" + group + "/" + action + (target.empty() ? "" : "?user_ids=" + target),
                json::object(), actor.token);
        };
    }
    std::string MadeClan(const Player& founder, bool open, std::int64_t maxCount) {
        const HttpAnswer made =
            Create(founder, fmt::format("zidu_{}_{}", seed, ++clans), open, maxCount)(Calls());
        EXPECT_EQ(made.status, 200) << made.body;
        return made.body.value("id", "");
    }
    // For steps that prepare a round and come one at a time: nothing competes with them, so a
    // refusal here is a failure, unlike one among the asks of a round.
    void Must(const Ask& ask) {
        const HttpAnswer answer = ask(Calls());
        EXPECT_EQ(answer.status, 200) << answer.body;
    }

    // A socket's ask, answered as a call is: a refusal carries its code.
    static HttpAnswer Answered(const json& answer) {
        // Any socket error is given status 403, whatever its cause, so that a socket's ask can go
        // through the same checks in Together as a call.
        return answer.contains("error") ? HttpAnswer{403, answer["error"]}
                                        : HttpAnswer{200, answer};
    }
    static json JoinChat(PushSocket& socket, const std::string& group) {
        return socket.Ask({{"cid", "join"}, {"channel_join", {{"target", group}, {"type", 3}}}});
    }
    static json Say(PushSocket& socket, const std::string& channel, const std::string& content) {
        return socket.Ask(
            {{"cid", "say"},
             {"channel_message_send", {{"channel_id", channel}, {"content", content}}}});
    }
    // The content of the first of the players' own chat messages that `wanted` accepts.
    static std::string Heard(PushSocket& socket, const std::set<std::string>& wanted) {
        // Messages that match neither the code nor a wanted text are passed over. With two texts
        // wanted, the answer tells which of them came first, which is how the kick test sees
        // whether a player heard too much.
        return socket.Next([&](const json& got) {
            return got.contains("channel_message") && got["channel_message"]["code"] == 0 &&
                   wanted.contains(got["channel_message"]["content"]);
        })["channel_message"]["content"];
    }

    // Replays the clan's recorded changes, oldest first, through the model from its founding, and
    // checks that each was allowed and that the model ends where the server does. `reader` is a
    // member.
    ClanModel Replayed(const std::string& group, const Player& founder, std::int64_t maxCount,
                       const Player& reader) {
        // The founder is put in as superadmin by hand, so the replay starts from the state just
        // after the founding.
        ClanModel model{maxCount, {{founder.id, 0}}};
        const HttpAnswer history =
            Calls().Call("GET", "/v1/channel/3." + group + "?limit=100", nullptr, reader.token);
        EXPECT_EQ(history.status, 200) << history.body;
        const json messages = history.body.value("messages", json::array());
        // The read asks for at most 100 messages, so fewer than 100 shows that none was cut off. A
        // replay that missed the oldest ones would start from a wrong state and blame later
        // changes.
        EXPECT_LT(messages.size(), 100u) << "the whole history fits in one read";
        // The answer lists the newest message first, so it is walked backwards. The order matters:
        // an accept replayed before its request would look like one for a stranger.
        for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
            const std::string broken =
                model.Apply((*message)["code"], (*message)["sender_id"], (*message)["content"]);
            EXPECT_EQ(broken, "") << "a change the rules forbid: " << message->dump();
        }
        std::map<std::string, int> members, modelled;
        const json users =
            Calls().Call("GET", "/v1/group/" + group + "/user", nullptr, reader.token).body;
        // Open requests, state 3, are left out on both sides of the comparison. What remains is
        // compared by player and by rank, so a member with the wrong rank fails as well as a
        // missing one.
        for (const json& user : users["group_users"]) {
            if (user["state"] < 3) {
                members[user["user"]["id"]] = user["state"];
            }
        }
        // A request withdrawn by a join elsewhere is not recorded in this clan.
        for (const auto& [id, state] : model.states) {
            if (state < 3) {
                modelled[id] = state;
            }
        }
        EXPECT_EQ(members, modelled) << "the server ends where its recorded changes lead";
        return model;
    }

    // The clans that the player is a member of.
    std::vector<std::string> ClansOf(const Player& player) {
        std::vector<std::string> groups;
        const json body =
            Calls().Call("GET", "/v1/user/" + player.id + "/group", nullptr, player.token).body;
        for (const json& entry : body["user_groups"]) {
            // A request still open in a clan is listed too, with state 3, and does not count as
            // being in it.
            if (entry["state"] < 3) {
                groups.push_back(entry["group"]["id"]);
            }
        }
        return groups;
    }

    QTemporaryDir folder;
    // Members are destroyed in reverse order, so the server processes stop first, then the
    // database goes, then the folder with their files. Moving these declarations would take the
    // database or the folder from under running servers.
    std::optional<PostgresDatabase> database;
    std::vector<std::unique_ptr<ServerProcess>> servers;
    unsigned seed = 0;
    std::mt19937 random;
    // These two only ever count up, across the rounds of a test, so that device and clan names do
    // not repeat within it.
    int players = 0;
    int clans = 0;
};

TEST_P(ConcurrentRulesTest, JoinsFillNoClanPastItsSizeAndPutNoPlayerInTwo) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        struct Clan {
            Player founder;
            std::string id;
            std::int64_t maxCount;
        };
        std::vector<Clan> open;
        for (int each = Between(2, 3); each > 0; --each) {
            // The founder takes one of the 2 to 4 places, which leaves 1 to 3 free in each clan.
            // With two or three clans there are 2 to 9 free places for 6 to 10 joiners, so clans
            // often fill during the round.
            Clan clan{NewPlayer(), "", Between(2, 4)};
            clan.id = MadeClan(clan.founder, true, clan.maxCount);
            open.push_back(clan);
        }
        const std::vector<Player> joiners = NewPlayers(Between(6, 10));
        std::vector<Ask> asks;
        // Of each ask: the joiner, and the clan, or -1 for a clan of their own.
        std::vector<std::pair<size_t, int>> asked;
        for (size_t joiner = 0; joiner < joiners.size(); ++joiner) {
            for (size_t clan = 0; clan < open.size(); ++clan) {
                // The second condition gives every joiner at least one ask whatever the draws:
                // with three clans, joiner 4 always asks clan 1, as 4 % 3 is 1.
                if (Chance() || clan == joiner % open.size()) {
                    asks.push_back(Act(joiners[joiner], open[clan].id, "join"));
                    asked.emplace_back(joiner, static_cast<int>(clan));
                }
            }
            // Now and then a clan of their own as well, or two of them at once.
            for (int own = Between(0, 3) == 0 ? Between(1, 2) : 0; own > 0; --own) {
                asks.push_back(
                    Create(joiners[joiner], fmt::format("zidu_{}_{}", seed, ++clans), Chance(), 5));
                asked.emplace_back(joiner, -1);
            }
        }
        const std::vector<HttpAnswer> answers = Together(asks);

        std::vector<std::int64_t> members;
        for (const Clan& clan : open) {
            // Taken after the round, by the same index as the clans in open, and used below to
            // tell whether a refusing clan still had room.
            members.push_back(
                Replayed(clan.id, clan.founder, clan.maxCount, clan.founder).Members());
        }
        for (size_t joiner = 0; joiner < joiners.size(); ++joiner) {
            int admitted = 0;
            bool refusedWithRoom = false;
            for (size_t index = 0; index < asks.size(); ++index) {
                if (asked[index].first != joiner) {
                    continue;
                }
                const int clan = asked[index].second;
                admitted += answers[index].status == 200;
                // A clan of one's own has no limit to run into, so a refusal there always counts
                // as one with room. The test for clan < 0 must come first, as it keeps -1 from
                // being used as an index.
                refusedWithRoom |= answers[index].status != 200 &&
                                   (clan < 0 || members[clan] < open[clan].maxCount);
            }
            EXPECT_LE(admitted, 1) << "one clan a player";
            // Ties the answers to the stored state: a join answered 200 but not kept, or kept but
            // answered with a refusal, makes the two numbers differ.
            EXPECT_EQ(ClansOf(joiners[joiner]).size(), static_cast<size_t>(admitted));
            // Places only fill in this round: a refusal where room was left at the end had room
            // at its turn, so the player was let in elsewhere.
            EXPECT_FALSE(admitted == 0 && refusedWithRoom) << "refused everywhere, with room";
        }
    }
}

TEST_P(ConcurrentRulesTest, LeadersAcceptNoMoreThanTheClanHoldsWhileRequestsGoElsewhere) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const Player founder = NewPlayer();
        const std::vector<Player> admins = NewPlayers(Between(1, 2));
        // One place for the founder, one for each admin, and one or two free. With one admin and a
        // draw of 2 this is 1 + 1 + 2 = 4, so two places await 4 to 7 askers.
        const std::int64_t maxCount = 1 + std::ssize(admins) + Between(1, 2);
        const std::string closed = MadeClan(founder, false, maxCount);
        for (const Player& admin : admins) {
            // The clan is closed, so joining only leaves a request; the accept makes it a member
            // and the promotion an admin. The steps depend on each other and must keep this order.
            Must(Act(admin, closed, "join"));
            Must(Act(founder, closed, "add", admin.id));
            Must(Act(founder, closed, "promote", admin.id));
        }
        const std::vector<Player> askers = NewPlayers(Between(4, 7));
        for (const Player& asker : askers) {
            Must(Act(asker, closed, "join"));
        }
        const Player other = NewPlayer();
        // Open and far larger than the round needs, so a join here is never refused for want of
        // room. It competes with the accepts for the same players.
        const std::string side = MadeClan(other, true, 50);

        std::vector<Player> leaders = admins;
        leaders.push_back(founder);
        std::vector<Ask> asks;
        std::map<std::string, int> accepted;  // by the player accepted, the accepts answered 200
        // Runs parallel to asks: the player whom an accept names, or an empty string for a join to
        // the side clan, which is not counted as an accept.
        std::vector<std::string> targets;
        for (const Player& leader : leaders) {
            for (const Player& asker : askers) {
                if (Chance()) {
                    // Several leaders may accept the same asker at the same moment; only one of
                    // those accepts may be answered 200.
                    asks.push_back(Act(leader, closed, "add", asker.id));
                    targets.push_back(asker.id);
                }
            }
        }
        for (const Player& asker : askers) {
            if (Chance()) {
                asks.push_back(Act(asker, side, "join"));
                targets.push_back("");
            }
        }
        const std::vector<HttpAnswer> answers = Together(asks);
        for (size_t index = 0; index < asks.size(); ++index) {
            if (!targets[index].empty() && answers[index].status == 200) {
                ++accepted[targets[index]];
            }
        }

        const ClanModel model = Replayed(closed, founder, maxCount, founder);
        Replayed(side, other, 50, other);
        EXPECT_LE(model.Members(), maxCount);
        for (const Player& asker : askers) {
            const std::vector<std::string> in = ClansOf(asker);
            EXPECT_LE(in.size(), 1u) << "one clan a player";
            // A player who went to the side clan may still stand in the model with state 3, as the
            // withdrawn request is not recorded, so being in the map is not enough to be a member.
            const bool member = model.states.contains(asker.id) && model.states.at(asker.id) < 3;
            EXPECT_EQ(accepted[asker.id], member ? 1 : 0) << "one accept lets a player in";
            // Holds both ways: a member is in this clan and no other, and a player who is not a
            // member is not listed with it, whether they joined the side clan or none.
            EXPECT_EQ(member, in == std::vector{closed});
        }
    }
}

TEST_P(ConcurrentRulesTest, AClanKeepsASuperadminWhateverItsLeadersDoAtOnce) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const Player founder = NewPlayer();
        const std::string clan = MadeClan(founder, true, 50);
        // Ranks at the start: superadmins, admins, members; the last member never acts, so that
        // the clan outlives the round.
        std::vector<std::pair<Player, int>> ranked{{founder, 0}};
        // Each of the four leaders is left out half the time, while the three members always come.
        // Rank 2 stands last, so the final entry is a plain member, whom the round neither uses
        // nor names as a target.
        for (const int rank : {0, 0, 1, 1, 2, 2, 2}) {
            if (rank < 2 && Chance()) {
                continue;
            }
            const Player player = NewPlayer();
            Must(Act(player, clan, "join"));
            // Counts the promotions from member: none for rank 2, one for rank 1, two for rank 0.
            for (int step = 2; step > rank; --step) {
                Must(Act(founder, clan, "promote", player.id));
            }
            ranked.emplace_back(player, rank);
        }
        const Player& keeper = ranked.back().first;
        const auto anyOf = [&](int rank) {
            std::vector<std::string> ids;
            // The bound leaves out the last entry, the keeper. The list is never empty for the
            // ranks asked for: the founder is always there for 0 and two more members for 2, so
            // the draw below has a valid range.
            for (size_t index = 0; index + 1 < ranked.size(); ++index) {
                if (ranked[index].second == rank) {
                    ids.push_back(ranked[index].first.id);
                }
            }
            return ids[Between(0, static_cast<int>(ids.size()) - 1)];
        };
        std::vector<Ask> asks;
        for (size_t index = 0; index + 1 < ranked.size(); ++index) {
            const auto& [player, rank] = ranked[index];
            // Folds rank and draw into one number: superadmins get 0 to 3, admins 4 to 7, members
            // 8 to 11. An admin who draws 2 gets 6, a kick. The numbers without a case, 3, 7 and 8
            // to 11, fall to the default and leave, so every acting member leaves.
            switch (rank * 4 + Between(0, 3)) {
                case 0:  // a superadmin steps down, steps another down, promotes or leaves
                    asks.push_back(Act(player, clan, "demote", player.id));
                    break;
                case 1: asks.push_back(Act(player, clan, "demote", anyOf(0))); break;
                case 2: asks.push_back(Act(player, clan, "promote", anyOf(2))); break;
                case 4:  // an admin steps down, promotes, removes or leaves
                    asks.push_back(Act(player, clan, "demote", player.id));
                    break;
                case 5: asks.push_back(Act(player, clan, "promote", anyOf(2))); break;
                case 6: asks.push_back(Act(player, clan, "kick", anyOf(2))); break;
                default: asks.push_back(Act(player, clan, "leave"));
            }
        }
        Together(asks);
        // Read as the keeper because the founder may have left in the round, and the history is
        // read as a member. Single answers are not checked, since which ones are refused depends
        // on the order; the replay judges the whole.
        const ClanModel model = Replayed(clan, founder, 50, keeper);
        EXPECT_GE(model.Superadmins(), 1);
    }
}

// A kick at the moment that the member joins the clan's chat leaves them out of it, whichever
// comes first: what the clan says after the round reaches the members who stayed, and none of
// those kicked. A kicked player's own words after it, in a clan of their own, mark the point by
// which their socket has heard all that came before.
TEST_P(ConcurrentRulesTest, AKickedPlayerHearsNothingOfTheChatThatTheyJoinedAsTheyWereKicked) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const Player founder = NewPlayer();
        const std::string clan = MadeClan(founder, true, 50);
        PushSocket founderSocket(Port(0), founder.token);
        const std::string channel = JoinChat(founderSocket, clan)["channel_join"]["id"];
        const std::vector<Player> members = NewPlayers(Between(2, 4));
        std::vector<std::unique_ptr<PushSocket>> sockets;
        std::vector<bool> kicked;
        std::vector<Ask> asks;
        for (size_t index = 0; index < members.size(); ++index) {
            Must(Act(members[index], clan, "join"));
            // Starts from port index 1 while the founder's socket is on 0, so with two processes
            // the first member listens on another process than the founder, and the kick and the
            // later words must reach across.
            sockets.push_back(std::make_unique<PushSocket>(Port(index + 1), members[index].token));
            // The first member is kicked in every round, so that each round tests a kick; the
            // others by chance.
            kicked.push_back(index == 0 || Chance());
            if (kicked.back()) {
                asks.push_back(Act(founder, clan, "kick", members[index].id));
            }
            // The socket is captured as a plain pointer, since std::function needs a copyable
            // callable and a unique_ptr is not one. The vector may move its unique_ptrs as it
            // grows, but the sockets themselves stay where they are.
            asks.push_back([socket = sockets.back().get(), clan](const BackendCalls&) {
                return Answered(JoinChat(*socket, clan));
            });
        }
        Together(asks);
        const std::string said = fmt::format(R"({{"text":"after round {}"}})", round);
        // Said only after Together has returned, when every kick and every join to the chat has
        // been answered, so whoever hears it was left in the channel by the round.
        ASSERT_FALSE(Say(founderSocket, channel, said).contains("error"));
        for (size_t index = 0; index < members.size(); ++index) {
            PushSocket& socket = *sockets[index];
            if (!kicked[index]) {
                EXPECT_EQ(Heard(socket, {said}), said);
                continue;
            }
            const std::string mark = R"({"text":"in a clan of my own"})";
            // A player can be in one clan only, so founding this one also needs the kick to have
            // taken effect.
            const json own = JoinChat(socket, MadeClan(members[index], true, 50));
            ASSERT_FALSE(Say(socket, own["channel_join"]["id"], mark).contains("error"));
            EXPECT_EQ(Heard(socket, {said, mark}), mark) << "a kicked player heard the clan";
        }
    }
}

TEST_P(ConcurrentRulesTest, EachPurchaseIsConsumedOnceAndEachConsumeIsAllOrNone) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const Player buyer = NewPlayer();
        const Player stranger = NewPlayer();
        std::vector<std::string> tokens, orders;
        for (int each = Between(3, 6); each > 0; --each) {
            const HttpAnswer bought =
                Calls().Call("POST", "/v1/purchases", {{"product_id", "coin1"}}, buyer.token);
            ASSERT_EQ(bought.status, 200) << bought.body;
            tokens.push_back(bought.body["purchase_token"]);
            orders.push_back(bought.body["order_id"]);
        }
        std::vector<std::set<std::string>> consumes;
        std::vector<Ask> asks;
        for (int each = Between(4, 8); each > 0; --each) {
            // A set, so a token drawn twice is sent once: three draws give one to three different
            // tokens. With few tokens to draw from, the consumes often overlap.
            std::set<std::string> some;
            for (int count = Between(1, 3); count > 0; --count) {
                some.insert(tokens[Between(0, static_cast<int>(tokens.size()) - 1)]);
            }
            // The count runs down, so each == 1 is the last ask, and the stranger's answer is
            // answers.back().
            const Player& by = each == 1 ? stranger : buyer;
            asks.push_back([some, by](const BackendCalls& calls) {
                return calls.Call("POST", "/v1/purchases/consume", {{"purchase_tokens", some}},
                                  by.token);
            });
            // Recorded as empty for the stranger, who has no right to any of these tokens, so that
            // only the buyer's consumes add to what was paid.
            consumes.push_back(each == 1 ? std::set<std::string>{} : some);
        }
        const std::vector<HttpAnswer> answers = Together(asks);
        EXPECT_EQ(answers.back().status, 404) << "another player's purchase";
        // A multiset, so that a token granted by two answers stands here twice and in consumed
        // once, and the comparison fails. If consumes of {A, B} and {B, C} meet and the first
        // wins, paid is {A, B}; a C marked as consumed by the refused one would show up as a
        // difference.
        std::multiset<std::string> paid;
        for (size_t index = 0; index < answers.size(); ++index) {
            if (answers[index].status == 200) {
                paid.insert(consumes[index].begin(), consumes[index].end());
            }
        }
        std::multiset<std::string> consumed;
        const json looked =
            Calls().Call("POST", "/v1/purchases/lookup", {{"order_ids", orders}}, buyer.token).body;
        for (size_t index = 0; index < orders.size(); ++index) {
            // Purchases are matched to tokens by position: the lookup is read in the order of the
            // ids sent, and orders and tokens were filled side by side.
            if (looked["purchases"][index]["consumed"]) {
                consumed.insert(tokens[index]);
            }
        }
        EXPECT_EQ(paid, consumed) << "each consumed once, by a consume that was answered";
    }
}

TEST_P(ConcurrentRulesTest, EachBoardWriteCountsOnceInTheRecordOfItsPeriod) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const std::vector<Player> writers = NewPlayers(Between(2, 4));
        std::vector<Ask> asks;
        std::vector<std::pair<size_t, std::int64_t>> writes;
        for (size_t writer = 0; writer < writers.size(); ++writer) {
            for (int each = Between(2, 4); each > 0; --each) {
                // At least 1, so each write raises the total and sorting the answers gives the
                // order in which the writes were made.
                const std::int64_t score = Between(1, 1000);
                asks.push_back([score, token = writers[writer].token](const BackendCalls& calls) {
                    return calls.Call("POST", "/v1/leaderboard/zidu_weekly", {{"score", score}},
                                      token);
                });
                writes.emplace_back(writer, score);
            }
        }
        const std::vector<HttpAnswer> answers = Together(asks);
        // The writes of one record take turns, and each answer holds the record as its write
        // left it: in their order, each answer is the one before it plus that write's score,
        // every write counted once.
        for (size_t writer = 0; writer < writers.size(); ++writer) {
            std::multiset<std::int64_t> scores, steps;
            std::vector<std::int64_t> afters;
            for (size_t index = 0; index < writes.size(); ++index) {
                if (writes[index].first == writer) {
                    ASSERT_EQ(answers[index].status, 200) << answers[index].body;
                    afters.push_back(std::stoll(answers[index].body["score"].get<std::string>()));
                    scores.insert(writes[index].second);
                }
            }
            std::ranges::sort(afters);
            for (size_t at = 0; at < afters.size(); ++at) {
                // Scores 3, 9 and 5 written in that order answer 3, 12 and 17, with steps 3, 9 and
                // 5. If the 5 were added to a stale 3, the answers 3, 12 and 8 would sort to 3, 8,
                // 12 with steps 3, 5 and 4, and the 9 would be missed. The writers are new in each
                // round, so the first step counts from 0.
                steps.insert(afters[at] - (at == 0 ? 0 : afters[at - 1]));
            }
            EXPECT_EQ(steps, scores) << "answers " << testing::PrintToString(afters);
        }
    }
}

// A user name asked for by players who have one, and by new devices as they sign in, and a clan's
// name: of each, one asker wins and the others are told that it is taken.
TEST_P(ConcurrentRulesTest, ANameIsTakenOnceOfManyAskingAtOnce) {
    // The order must match that in which each player's asks are pushed below, as answerOf uses it
    // to find an answer. kKinds is the number of kinds, not one itself.
    enum Kind { kUserName, kClanName, kNameOfANewAccount, kKinds };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const std::vector<Player> wanting = NewPlayers(Between(3, 6));
        const std::string userName = fmt::format("name-{}-{}", seed, round);
        const std::string clanName = fmt::format("zidu_taken_{}_{}", seed, round);
        const std::string newName = fmt::format("new-{}-{}", seed, round);
        // Built from the player's id, so the new devices all differ and compete for nothing but
        // the name. The same id is built again at the end to look for accounts left behind.
        const auto newDevice = [&](const Player& player) { return "device-new-" + player.id; };
        std::vector<Ask> asks;
        for (const Player& player : wanting) {
            asks.push_back([userName, token = player.token](const BackendCalls& calls) {
                return calls.Call("PUT", "/v1/account", {{"username", userName}}, token);
            });
            asks.push_back(Create(player, clanName, Chance(), 5));
            asks.push_back([newName, device = newDevice(player)](const BackendCalls& calls) {
                return calls.Authenticate({{"id", device}, {"username", newName}});
            });
        }
        const std::vector<HttpAnswer> answers = Together(asks);
        const auto answerOf = [&](size_t player, int kind) -> const HttpAnswer& {
            // Each player pushed three asks in a row, so player 2's clan answer is at 3 * 2 + 1 =
            // 7.
            return answers[kKinds * player + kind];
        };
        const auto usersNamed = [&](const std::vector<std::string>& ids, const std::string& name) {
            std::string listed;
            for (const std::string& id : ids) {
                listed += (listed.empty() ? "" : ",") + id;
            }
            const json users =
                Calls().Call("GET", "/v1/user?ids=" + listed, nullptr, wanting[0].token).body;
            std::vector<std::string> named;
            for (const json& user : users["users"]) {
                if (user["username"] == name) {
                    named.push_back(user["id"]);
                }
            }
            return named;
        };
        for (int kind = 0; kind < kKinds; ++kind) {
            std::vector<int> statuses;
            std::string winner;
            for (size_t player = 0; player < wanting.size(); ++player) {
                const HttpAnswer& answer = answerOf(player, kind);
                statuses.push_back(answer.status);
                if (answer.status == 200) {
                    // A new device gets an account of its own, so the winner of that name is the
                    // account in the answer and not the player who stands for the device.
                    winner = kind == kNameOfANewAccount ? answer.body.value("user_id", "")
                                                        : wanting[player].id;
                }
            }
            EXPECT_EQ(std::ranges::count(statuses, 200), 1) << testing::PrintToString(statuses);
            EXPECT_EQ(std::ranges::count(statuses, 409), std::ssize(statuses) - 1);
            std::vector<std::string> holders;
            if (kind == kClanName) {
                for (const Player& player : wanting) {
                    // These players were made for this round and have been in no clan, so being in
                    // one now means having founded the one with the contested name.
                    if (!ClansOf(player).empty()) {
                        holders.push_back(player.id);
                    }
                }
            } else if (kind == kUserName) {
                std::vector<std::string> ids;
                std::ranges::transform(wanting, std::back_inserter(ids), &Player::id);
                holders = usersNamed(ids, userName);
            } else {
                // Only the winner's account can be asked for here, as a refused sign-in gives no
                // id; the refused devices are looked at after this loop.
                holders = usersNamed({winner}, newName);
            }
            EXPECT_EQ(holders, std::vector{winner});
        }
        // Nothing was kept of the new accounts that were refused their name.
        for (size_t player = 0; player < wanting.size(); ++player) {
            if (answerOf(player, kNameOfANewAccount).status != 200) {
                // With create set to false the sign-in makes no account, so 404 shows that the
                // refused one left none, and the check itself adds nothing.
                EXPECT_EQ(Calls()
                              .Authenticate({{"id", newDevice(wanting[player])}, {"create", false}})
                              .status,
                          404);
            }
        }
    }
}

TEST_P(ConcurrentRulesTest, ADeviceBelongsToOneAccountOfManyAskingAtOnce) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const std::string device = fmt::format("device-{}-shared-{}", seed, round);
        const std::vector<Player> linking = NewPlayers(Between(0, 2));
        std::vector<Ask> asks;
        const int signIns = Between(2, 5);
        for (int each = 0; each < signIns; ++each) {
            asks.push_back([device](const BackendCalls& calls) { return calls.SignIn(device); });
        }
        for (const Player& player : linking) {
            // Each player links the device twice at once, so that the one who gets it also asks
            // for what they already have, which must be answered 200 again.
            for (int twice = 0; twice < 2; ++twice) {
                asks.push_back([device, token = player.token](const BackendCalls& calls) {
                    return calls.Call("POST", "/v1/account/link/device", {{"id", device}}, token);
                });
            }
        }
        const std::vector<HttpAnswer> answers = Together(asks);
        // A sign-in after the round tells who ended up with the device: an account made by one of
        // the sign-ins or one of the linking players. The answers are then judged against that.
        const HttpAnswer after = Calls().SignIn(device);
        ASSERT_EQ(after.status, 200) << after.body;
        const std::string owner = after.body["user_id"];
        for (int index = 0; index < signIns; ++index) {
            EXPECT_EQ(answers[index].status, 200) << answers[index].body;
            EXPECT_EQ(answers[index].body.value("user_id", ""), owner) << "one account a device";
        }
        for (size_t index = signIns; index < answers.size(); ++index) {
            // The link asks come after the sign-ins, two for each player: with 3 sign-ins, answers
            // 3 and 4 belong to player 0, and 5 and 6 to player 1.
            const bool owns = linking[(index - signIns) / 2].id == owner;
            EXPECT_EQ(answers[index].status, owns ? 200 : 409) << answers[index].body;
        }
    }
}

TEST_P(ConcurrentRulesTest, APlayersBatchesOfAnalyticsAtOnceKeepNoMoreThanItsNewest) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {} of seed {}", round, seed));
        const Player player = NewPlayer();
        std::vector<Ask> asks;
        int sent = 0;
        for (int batch = Between(3, 6); batch > 0; --batch) {
            json events = json::array();
            for (int each = Between(1, 4); each > 0; --each) {
                // The count runs on over the batches, so each event of the round has a name of its
                // own, and it ends as the total sent.
                events.push_back({{"kind", "event"},
                                  {"name", std::to_string(sent++)},
                                  {"parameters", json::array()},
                                  {"time_ms", 1}});
            }
            asks.push_back([events, token = player.token](const BackendCalls& calls) {
                return calls.Call("POST", "/v1/analytics", {{"events", events}}, token);
            });
        }
        for (const HttpAnswer& answer : Together(asks)) {
            // Going past the limit is no reason for a refusal: each batch must be accepted even
            // when not all of the events are kept.
            EXPECT_EQ(answer.status, 200) << answer.body;
        }
        const json kept = Calls().Call("GET", "/v1/analytics", nullptr, player.token).body;
        // A round sends 3 to 24 events. If 4 are sent, 4 must be there; if 14 are sent, 6. Fewer
        // would mean that batches at the same moment dropped too much, and more that they passed
        // the limit together.
        EXPECT_EQ(kept["events"].size(), std::min<size_t>(sent, kAnalyticsEventsPerUser))
            << kept.dump();
    }
}

// Two processes are run only on Postgres, as the SQLite setup gives its process no shared
// database. The empty prefix leaves the test names starting with the fixture's name.
INSTANTIATE_TEST_SUITE_P(, ConcurrentRulesTest,
                         testing::Values(Setup{Engine::kSqlite, 1}, Setup{Engine::kPostgres, 1},
                                         Setup{Engine::kPostgres, 2}),
                         [](const auto& info) { return SetupName(info.param); });

}  // namespace
}  // namespace zidu
