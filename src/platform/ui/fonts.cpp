#include "platform/ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTextOption>
#include <utility>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"

namespace zidu {
namespace {

// In the order of the fallbacks: a Persian letter is not in the first, an emoji only in the last.
const QStringList kFamilies{"Noto Sans", "Noto Sans Arabic", "Noto Color Emoji"};

// The names that Qt lists in any font database, each standing for the best match of a kind.
const QStringList kGenericFamilies{"Serif", "Sans Serif", "Monospace"};

// Qt lists, matches and falls back through fontconfig's current configuration. An empty one reads
// no configuration file, scans no folder and rewrites no request, so each of those looks over the
// game's four faces instead of every font on the system, and the same faces draw the same pixels on
// every machine. It must be in place before Qt first lists the fonts.
void ForgetSystemFonts() {
    // The configuration lives as long as the process: fontconfig keeps its own reference.
    if (FcConfigSetCurrent(FcConfigCreate()) == FcFalse) {
        Log::Error("The font configuration could not be replaced; the system's fonts are matched");
    }
}

struct Measure {
    QString text;
    int pixelSize;
    double letterSpacing;

    bool operator==(const Measure&) const = default;
    friend size_t qHash(const Measure& measure, size_t seed) {
        return qHashMulti(seed, measure.text, measure.pixelSize, measure.letterSpacing);
    }
};

// Enough for every text of every screen; chat and names beyond it start the table afresh.
constexpr qsizetype kMostMeasuresKept = 4096;

}  // namespace

void InstallFonts() {
    static bool installedOnce = false;
    if (std::exchange(installedOnce, true)) {
        return;
    }
    ForgetSystemFonts();
    QStringList installed;
    for (const std::string& name : Assets::List("fonts/")) {
        const int id = QFontDatabase::addApplicationFontFromData(Assets::InPlace(name));
        if (id < 0) {
            Log::Error("The font {} does not load", name);
            continue;
        }
        installed += QFontDatabase::applicationFontFamilies(id);
    }
    for (const QString& family : QFontDatabase::families()) {
        if (!installed.contains(family) && !kGenericFamilies.contains(family)) {
            Log::Error(
                "The font database lists {}: it was filled from the system before the "
                "game's fonts were installed",
                family.toStdString());
            break;
        }
    }
    // Only the application font keeps its fallbacks; `font.family` in QML would lose them.
    QFont font;
    font.setFamilies(kFamilies);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

double LineAdvance(const QString& text, int pixelSize, double letterSpacing) {
    // A label whose size is not bound yet.
    if (pixelSize <= 0) {
        return 0;
    }
    static QHash<Measure, double> measured;
    const Measure measure{text, pixelSize, letterSpacing};
    if (const auto found = measured.constFind(measure); found != measured.cend()) {
        return *found;
    }
    if (measured.size() >= kMostMeasuresKept) {
        measured.clear();
    }
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // What Qt's rendering of a Text lays out with.
    QTextOption option;
    option.setUseDesignMetrics(true);
    return measured[measure] = QFontMetricsF(font).horizontalAdvance(text, option);
}

}  // namespace zidu
