// Photographs every screen and popup of the real game, reached as a player reaches them, in each
// language and window size asked for.
#include <fmt/format.h>

#include <QCommandLineParser>
#include <optional>

#include "screens/visits.h"
#include "support/harness/error_log.h"
#include "support/harness/headless.h"

namespace zidu::screens {
namespace {

// What Parse has checked: each size is at least 90 by 90, each language is en or fa, and each name
// in `only` belongs to a known shot.
struct Options {
    std::filesystem::path folder;
    std::vector<QSize> sizes;
    std::vector<std::string> languages;
    std::set<std::string> only;
};

// Exit code 2 stands for a bad command line or an exception that ends the run; 1 is left for
// visits that failed.
[[noreturn]] void Refuse(const std::string& mistake) {
    fmt::print(stderr, "zidu-screens: {}; see --help\n", mistake);
    std::exit(2);
}

std::vector<std::string> Split(const QString& list) {
    std::vector<std::string> items;
    // Empty parts go before the trimming, so "en,,fa" gives two items, while a part of spaces
    // alone stays as an empty item, which the checks in Parse refuse.
    for (const QString& item : list.split(',', Qt::SkipEmptyParts)) {
        items.push_back(item.trimmed().toStdString());
    }
    return items;
}

Options Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes every screen and popup of the game as DIR/SCREEN-LANGUAGE-WIDTHxHEIGHT.png.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "The folder for the pictures.");
    parser.addOptions({
        {"sizes", "Window sizes, as WIDTHxHEIGHT; by default 540x960,360x640,1280x720.", "LIST",
         "540x960,360x640,1280x720"},
        {"languages", "en, fa or both, as by default.", "LIST", "en,fa"},
        {"only", "Just these screens; --list names them.", "LIST"},
        {"list", "Names the screens, and writes none."},
    });
    // Prints the help or an error and exits by itself on --help or an unknown option, so the code
    // below sees only options declared above.
    parser.process(arguments);
    // Handled before the folder is required, so --list works without DIR.
    if (parser.isSet("list")) {
        for (const VisitKind& visit : Visits()) {
            fmt::print("{}: {}\n", visit.name, fmt::join(visit.Screens(), " "));
        }
        std::exit(0);
    }
    if (parser.positionalArguments().size() != 1) {
        Refuse("name one folder");
    }
    Options options{.folder = parser.positionalArguments().front().toStdString()};
    for (const std::string& size : Split(parser.value("sizes"))) {
        int width = 0;
        int height = 0;
        // "540" yields one number and "360x80" a height under 90, so both are refused.
        if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 90 || height < 90) {
            Refuse("no size \"" + size + "\"");
        }
        options.sizes.emplace_back(width, height);
    }
    for (const std::string& language : Split(parser.value("languages"))) {
        if (language != "en" && language != "fa") {
            Refuse("no language \"" + language + "\"");
        }
        options.languages.push_back(language);
    }
    for (const std::string& screen : Split(parser.value("only"))) {
        const bool known = std::ranges::any_of(Visits(), [&](const VisitKind& visit) {
            return std::ranges::find(visit.shots, screen, &Shot::screen) != visit.shots.end();
        });
        if (!known) {
            Refuse("no screen \"" + screen + "\"");
        }
        options.only.insert(screen);
    }
    return options;
}

// Returns how many visits failed.
int Run(const Options& options) {
    // One camera serves the whole run, so its `written` list gives the total printed at the end.
    Camera camera(options.folder, options.only);
    int failed = 0;
    for (const QSize size : options.sizes) {
        for (const std::string& language : options.languages) {
            for (const VisitKind& kind : Visits()) {
                const auto place =
                    fmt::format("{} {} {}x{}", kind.name, language, size.width(), size.height());
                ErrorLog log;
                std::vector<std::string> problems;
                // Declared outside the try, so that a visit whose Go() throws can still be asked
                // what it missed; it stays empty if the constructor throws. Being declared after
                // the log, it is also destroyed before it.
                std::optional<Visit> visit;
                try {
                    visit.emplace(camera, size, language, kind);
                    // A visit with nothing missing before it starts is skipped, and neither its
                    // log nor a failure is counted.
                    if (visit->Missing().empty()) {
                        continue;
                    }
                    visit->Go();
                } catch (const std::exception& error) {
                    problems.emplace_back(error.what());
                }
                // Checked after an exception too, so one failed visit can report both the error
                // and the screens it did not reach.
                if (visit && !visit->Missing().empty()) {
                    problems.push_back(
                        fmt::format("not reached: {}", fmt::join(visit->Missing(), ", ")));
                }
                // Ended before the log is read, so that errors logged while the visit is torn down
                // count against it.
                visit.reset();
                // What the visits bring about on purpose.
                log.Take("The save is damaged");
                problems.insert(problems.end(), log.errors.begin(), log.errors.end());
                for (const std::string& problem : problems) {
                    fmt::print(stderr, "{}: {}\n", place, problem);
                }
                // A visit counts once however many problems it printed, but again for each size
                // and language: one that always fails adds 6 under the default three sizes and two
                // languages.
                failed += problems.empty() ? 0 : 1;
            }
        }
    }
    fmt::print("{} pictures in {}\n", camera.written.size(), options.folder.string());
    return failed;
}

}  // namespace
}  // namespace zidu::screens

int main(int argc, char** argv) {
    // Must come before Parse, since QCoreApplication::arguments() needs the application object,
    // and is held until main returns.
    const auto qt = zidu::StartHeadlessQt(argc, argv);
    try {
        // The count is reduced to 0 or 1, as an exit status may keep only its low eight bits and
        // 256 failures would then read as success.
        return zidu::screens::Run(zidu::screens::Parse(QCoreApplication::arguments())) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zidu-screens: {}\n", error.what());
        return 2;
    }
}
