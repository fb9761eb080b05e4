/*
 * Turns the command line into Options, and Options back into a command line. Parse reads the
 * arguments and checks the values one by one; the first unusable one goes to Refuse, which ends
 * the process. Replay writes the settings out again with another seed and match count.
 */
#include "sim/sim_options.h"

#include <QCommandLineParser>

#include "shell/stored_text.h"
#include "sim/kept_boards.h"

namespace zidu::sim {
namespace {

// Fields left out take their defaults from Mode, so offline and botfilled both have one person and
// differ only in `online`.
constexpr Mode kModes[]{
    {.name = "offline"},
    {.name = "online", .people = 4, .online = true},
    {.name = "halal", .people = 2, .online = true, .halal = true},
    {.name = "botfilled", .online = true},
};

// Callers dereference their result right after the check that leads here, so this must not return.
[[noreturn]] void Refuse(const QString& option, const QString& value) {
    fmt::print(stderr, "zidu-sim: --{} cannot be \"{}\"; see --help\n", option.toStdString(),
               value.toStdString());
    std::exit(2);
}

// `Number` is deduced from `least`, which makes it int for a plain 1 or 0; the seed has to name
// its wider type. Text that does not read as a number is refused like one below `least`, so
// "--matches 0" fails while "--latency 0" passes.
template <class Number>
Number NumberOf(const QCommandLineParser& parser, const QString& option, Number least) {
    const auto number = FromStoredText<Number>(parser.value(option).toStdString());
    if (!number || *number < least) {
        Refuse(option, parser.value(option));
    }
    return *number;
}

Mode ModeNamed(const QString& name) {
    const auto* mode = std::ranges::find(kModes, name.toStdString(), &Mode::name);
    if (mode == std::end(kModes)) {
        Refuse("mode", name);
    }
    return *mode;
}

}  // namespace

Options Options::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays whole matches of the real game on a virtual clock, and checks each.");
    parser.addHelpOption();
    parser.addOptions({
        {"mode",
         "offline; or online, halal or botfilled, for four, two or one on the room service.",
         "MODE", "offline"},
        {"matches", "How many to play, cycling through the mode's maps.", "N", "1"},
        {"seed", "The same seed gives the same run.", "S", "1"},
        {"latency", "The round trip to the room service.", "MS", "0"},
        {"faults",
         "Pause, resume and relaunch at seeded moments; online also jitter, idle players, silent "
         "drops and quits."},
        {"trace", "Write every room-property write to FILE, as JSON lines.", "FILE"},
        {"servers",
         "Online, spread the clients over N real zidu-server processes on a PostgreSQL server of "
         "their own, instead of the room logic in this process; with no latency or faults, "
         "which only the virtual network makes.",
         "N", "0"},
        {"backend",
         "Sign every player in to a zidu-server whose backend keeps its data in STORE (sqlite, "
         "or postgresql on the server that ZIDU_TEST_POSTGRES names), and check after each match "
         "that their trophy boards hold what their results showed.",
         "STORE"},
    });
    parser.process(arguments);
    const QString backend = parser.value("backend");
    // Sitting dereferences StoreNamed for this same text without a check, so an unknown name must
    // stop here.
    if (!backend.isEmpty() && !KeptBoards::StoreNamed(backend.toStdString())) {
        Refuse("backend", backend);
    }
    Options options{.mode = ModeNamed(parser.value("mode")),
                    .matches = NumberOf(parser, "matches", 1),
                    .seed = NumberOf<std::uint64_t>(parser, "seed", 0),
                    .latencyMs = NumberOf(parser, "latency", 0),
                    .faults = parser.isSet("faults"),
                    .traceFile = parser.value("trace").toStdString(),
                    .servers = NumberOf(parser, "servers", 0),
                    .backend = backend.toStdString()};
    // "--mode online --servers 2 --latency 50" is refused, and so is "--servers 2" alone, since
    // the default mode is offline.
    if (options.servers > 0 && (!options.mode.online || options.faults || options.latencyMs > 0)) {
        Refuse("servers", parser.value("servers"));
    }
    return options;
}

// Options at their defaults are left out, and the trace file is not repeated: online with latency
// 40 and faults gives "zidu-sim --mode online --matches 3 --seed 7 --latency 40 --faults".
std::string Options::Replay(std::uint64_t otherSeed, int matchCount) const {
    return fmt::format("zidu-sim --mode {} --matches {} --seed {}{}{}{}{}", mode.name, matchCount,
                       otherSeed, latencyMs > 0 ? fmt::format(" --latency {}", latencyMs) : "",
                       faults ? " --faults" : "",
                       servers > 0 ? fmt::format(" --servers {}", servers) : "",
                       backend.empty() ? "" : fmt::format(" --backend {}", backend));
}

}  // namespace zidu::sim
