/*
 * Checks that the texts named by the game's layouts exist in each language, and how numbers are
 * written in Persian and English. The layouts are read as plain text from the resources, so no
 * screen has to be built.
 */
#include "platform/ui/localization.h"

#include <QDirIterator>
#include <QRegularExpression>

#include "support/engine_test.h"

namespace zidu {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, EveryTextThatALayoutNamesExistsInEveryLanguage) {
    // Captures the id between the quotes of each `qsTrId` call.
    const QRegularExpression use(R"re(qsTrId\("([^"]+)"\))re");
    Localization localization;
    int uses = 0;
    for (const std::string_view locale : Localization::kLocales) {
        localization.Select(locale);
        QDirIterator layouts(":/qt/qml/Zidu", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (layouts.hasNext()) {
            QFile file(layouts.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            for (const auto& match : use.globalMatch(QString::fromUtf8(file.readAll()))) {
                const std::string id = match.captured(1).toStdString();
                EXPECT_TRUE(localization.HasText(id)) << id << " in " << locale;
                ++uses;
            }
        }
    }
    // Without this, a wrong folder or pattern would find nothing and the test would pass.
    EXPECT_GT(uses, 0);
}

// A comma becomes the thousands mark only with a digit directly on both sides, as in "250,000". In
// "1, 2", ",5" and "5," the digits change but the comma stays.
TEST_F(LocalizationTest, PersianWritesItsOwnDigitsPercentAndThousandsButLeavesTextCommas) {
    Localization localization;
    localization.Select("fa");
    for (const auto& [english, persian] : {std::pair{"250,000 IRR", "۲۵۰٬۰۰۰ IRR"},
                                           {"33%", "۳۳٪"},
                                           {"a, b", "a, b"},
                                           {"1, 2", "۱, ۲"},
                                           {",5", ",۵"},
                                           {"5,", "۵,"}}) {
        EXPECT_EQ(localization.Digits(QString::fromUtf8(english)), QString::fromUtf8(persian))
            << english;
    }
    localization.Select("en");
    EXPECT_EQ(localization.Digits("250,000"), "250,000");
}

}  // namespace
}  // namespace zidu
