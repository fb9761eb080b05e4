#include "social/clans/bad_words.h"

#include <algorithm>
#include <array>

namespace zidu {
namespace {

// Short enough to keep out of names and chat the words that a parent would, not a thesaurus;
// players' reports are the rest of the defence.
// Whole words only, so each form is listed: "ass" must not catch "class", nor "dick" "Dickens".
constexpr std::array<std::u16string_view, 24> kEnglish = {
    u"asshole",  u"assholes", u"bastard", u"bastards",     u"bitch",  u"bitches",
    u"bollocks", u"cunt",     u"cunts",   u"dickhead",     u"fuck",   u"fucked",
    u"fucker",   u"fucking",  u"fucks",   u"motherfucker", u"nigger", u"prick",
    u"shit",     u"shits",    u"shitty",  u"slut",         u"whore",  u"whores"};

constexpr std::array<std::u16string_view, 20> kPersian = {
    u"احمق",     u"بیشرف",    u"بیشعور", u"پدرسوخته", u"جاکش",     u"جنده",   u"جندهها",
    u"حرومزاده", u"حرامزاده", u"خارکسه", u"کثافت",    u"کس",       u"کسکش",   u"کصکش",
    u"کونی",     u"کیر",      u"گوه",    u"لاشی",     u"مادرجنده", u"بیناموس"};

constexpr std::array<BadWordSource, 2> kSources = {BadWordSource{"en", kEnglish},
                                                   BadWordSource{"fa", kPersian}};

// Case, and the Arabic yeh and kaf that some keyboards type for the Persian ones.
QChar Fold(QChar c) {
    switch (c.unicode()) {
        case 0x064A:                        // ي
        case 0x0649: return QChar(0x06CC);  // ى → ی
        case 0x0643: return QChar(0x06A9);  // ك → ک
        default: return c.toLower();
    }
}

bool InWord(QChar c) {
    // The zero-width non-joiner and the tatweel sit inside Persian words.
    return c.isLetter() || c.isMark() || c.unicode() == 0x200C || c.unicode() == 0x0640;
}

bool Listed(const std::u16string& word, std::span<const BadWordSource> sources) {
    return std::ranges::any_of(sources, [&](const BadWordSource& source) {
        return std::ranges::any_of(source.words,
                                   [&](std::u16string_view listed) { return word == listed; });
    });
}

std::vector<BadWordSource> Chosen(const QStringList& names) {
    std::vector<BadWordSource> chosen;
    for (const BadWordSource& source : kSources) {
        if (names.isEmpty() ||
            names.contains(QString::fromLatin1(source.name.data(),
                                               static_cast<qsizetype>(source.name.size())))) {
            chosen.push_back(source);
        }
    }
    return chosen;
}

}  // namespace

std::span<const BadWordSource> BadWordSources() { return kSources; }

std::vector<WordSpan> FindBadWords(const QString& text, std::span<const BadWordSource> sources) {
    std::vector<WordSpan> found;
    for (qsizetype i = 0; i < text.size();) {
        if (!InWord(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        std::u16string word;
        for (; i < text.size() && InWord(text[i]); ++i) {
            // The joiners change no word's letters.
            if (text[i].unicode() != 0x200C && text[i].unicode() != 0x0640) {
                word.push_back(Fold(text[i]).unicode());
            }
        }
        if (Listed(word, sources)) {
            found.push_back({start, i - start});
        }
    }
    return found;
}

bool ZiduBadWordManager::IsBadWord(const QString& text) const {
    return !FindBadWords(text, kSources).empty();
}

QString ZiduBadWordManager::Mark(const QString& text, bool replace, const QString& prefix,
                                 const QString& postfix, const QStringList& sources) const {
    QString marked;
    qsizetype done = 0;
    for (const WordSpan& word : FindBadWords(text, Chosen(sources))) {
        marked += text.mid(done, word.start - done) + prefix +
                  (replace ? QString(word.length, u'*') : text.mid(word.start, word.length)) +
                  postfix;
        done = word.start + word.length;
    }
    return marked + text.mid(done);
}

}  // namespace zidu
