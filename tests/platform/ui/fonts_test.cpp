#include "platform/ui/fonts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include "platform/ui/localization.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using FontsTest = EngineTest;

// The families of the faces that draw `text` in `font`, in alphabetical order; a missing letter
// is drawn by none.
QStringList FacesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Qt draws a letter that no face has with a box of its own, which has no family.
        const QRawFont face = run.rawFont();
        const bool whole = face.fontTable("cmap").size() > 0 && !run.glyphIndexes().contains(0);
        families += whole ? face.familyName() : "(missing)";
    }
    families.sort();
    return families;
}

TEST_F(FontsTest, EachScriptIsDrawnByAFaceThatTheGameCarriesAndByNoOther) {
    const Localization localization;  // which installs them
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(FacesOf("Hakem", font), QStringList{"Noto Sans"});
    EXPECT_EQ(FacesOf("حاکم", font), QStringList{"Noto Sans Arabic"});
    EXPECT_EQ(FacesOf("👑", font), QStringList{"Noto Color Emoji"});
    EXPECT_EQ(FacesOf("Hakem 👑", font), (QStringList{"Noto Color Emoji", "Noto Sans"}));
    QFont serif = font;
    serif.setFamilies(QStringList{"Noto Serif"} + font.families());
    EXPECT_EQ(FacesOf("Zidu", serif), QStringList{"Noto Serif"});
    // A script that none of them writes, though the system has a face for it.
    EXPECT_EQ(FacesOf("क", font), QStringList{"(missing)"});
}

}  // namespace
}  // namespace zidu
