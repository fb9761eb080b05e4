#include "social/clans/clan_text_rules.h"

#include <gtest/gtest.h>

#include "social/clans/bad_words.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

QString Word(int length, char16_t letter = u'a') { return QString(length, letter); }

TEST(ClanTextRules, EnglishOnlyKeepsLatinLettersAndSpacesInOrder) {
    EXPECT_EQ(EnglishOnly("Shir 2 Bisheh!"), "Shir  Bisheh");
    EXPECT_EQ(EnglishOnly("Lions of Tus"), "Lions of Tus");
    EXPECT_EQ(EnglishOnly(u"شیرA"_qs), "A");
}

TEST(ClanTextRules, CapLengthCountsUtf16UnitsAndKeepsCharactersWhole) {
    EXPECT_EQ(CapLength(Word(25), 20), Word(20));
    EXPECT_EQ(CapLength(Word(20), 20), Word(20));
    // A Persian letter is one unit; an emoji is two, and is dropped rather than cut.
    EXPECT_EQ(CapLength(u"شیرهای ایران"_qs, 4), u"شیره"_qs);
    EXPECT_EQ(CapLength(Word(19) + u"😀"_qs, 20), Word(19));
    EXPECT_EQ(CapLength(Word(18) + u"😀"_qs, 20), Word(18) + u"😀"_qs);
}

TEST(ClanTextRules, FormatTextWrapsAtFiftyCharactersBetweenWordsOnly) {
    struct Case {
        QString typed;
        QString wrapped;
    };
    const Case cases[] = {
        {Word(30) + " " + Word(30, u'b'), Word(30) + "\n" + Word(30, u'b')},
        // 49 + space = 50 ends the line exactly; one more starts a new one.
        {Word(48) + " x", Word(48) + " x"},
        {Word(49) + " x", Word(49) + "\nx"},
        {Word(60), Word(60)},
        {"", ""},
        // No space comes before the first word, however often it is wrapped.
        {"salam", "salam"},
        {" salam", " salam"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.typed), c.wrapped) << c.typed.toStdString();
        EXPECT_EQ(FormatText(c.wrapped), c.wrapped) << "wrapped again";
    }
    // A word typed after a break is measured on its own line, not with the text before the break.
    const QString wrapped = FormatText(Word(30) + " " + Word(30, u'b'));
    EXPECT_EQ(FormatText(wrapped + " c"), Word(30) + "\n" + Word(30, u'b') + " c");
    EXPECT_EQ(LineCount(wrapped), 2);
    EXPECT_EQ(LineCount(""), 1);
}

TEST(ClanTextRules, OnlyPersianAndArabicMirror) {
    EXPECT_TRUE(IsRightToLeftLocale("fa"));
    EXPECT_TRUE(IsRightToLeftLocale("ar"));
    EXPECT_FALSE(IsRightToLeftLocale("fa-IR"));
    EXPECT_FALSE(IsRightToLeftLocale("en"));
}

class BadWordTest : public EngineTest {
protected:
    ServiceRegistry registry;
    ZiduBadWordManager filter;
};

TEST_F(BadWordTest, WholeWordsOfEitherListAreFoundWhateverTheirCaseOrKeyboard) {
    const auto& service = Service<IZiduBadWordManager>();
    for (const QString& text : {u"you SHIT"_qs, u"fucking hell"_qs, u"ای احمق!"_qs,
                                // the Arabic kaf, a joiner and a tatweel inside the word
                                u"ك\u200cثافـت"_qs}) {
        EXPECT_TRUE(service.IsBadWord(text)) << text.toStdString();
    }
    for (const QString& text :
         {u"class assessment"_qs, u"Dickens and Scunthorpe"_qs, u"کسی آمد"_qs, u""_qs}) {
        EXPECT_FALSE(service.IsBadWord(text)) << text.toStdString();
    }
}

TEST_F(BadWordTest, MarkWrapsEachFoundWordAndCanHideItOrPickALanguage) {
    const QString prefix = "<b><color=yellow>";
    const QString postfix = "</color></b>";
    EXPECT_EQ(filter.Mark(u"shit and گوه, fine"_qs, false, prefix, postfix),
              prefix + "shit" + postfix + " and " + prefix + u"گوه"_qs + postfix + ", fine");
    EXPECT_EQ(filter.Mark("a whore", true, "[", "]"), "a [*****]");
    EXPECT_EQ(filter.Mark(u"shit گوه"_qs, false, "[", "]", {"fa"}), u"shit [گوه]"_qs);
    EXPECT_EQ(filter.Mark("clean", false, "[", "]"), "clean");
}

}  // namespace
}  // namespace zidu
