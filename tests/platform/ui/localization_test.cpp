#include "platform/ui/localization.h"

#include <QDirIterator>
#include <QRegularExpression>

#include "support/engine_test.h"

namespace zidu {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, EveryTextThatALayoutNamesExistsInEveryLanguage) {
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
    EXPECT_GT(uses, 0);
}

}  // namespace
}  // namespace zidu
