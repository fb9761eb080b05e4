/*
 * Pure text corrections that keep no state, so they can run again on their own results as the
 * player types.
 */
#include "social/clans/clan_text_rules.h"

#include <QStringList>

namespace zidu {

QString EnglishOnly(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ') {
            kept += c;
        }
    }
    return kept;
}

QString CapLength(const QString& text, int maxLength) {
    if (text.size() <= maxLength) {
        return text;
    }
    // A negative cap counts as 0. With a cap of 3, "ab" followed by an emoji has 4 units; the
    // third is a high surrogate, so only "ab" is kept.
    qsizetype keep = std::max(maxLength, 0);
    if (keep > 0 && text[keep - 1].isHighSurrogate()) {
        --keep;
    }
    return text.left(keep);
}

QString FormatText(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QString wrapped;
        qsizetype length = 0;
        bool first = true;
        for (const QString& word : line.split(u' ')) {
            if (!first) {
                if (length > 0) {
                    ++length;
                }
                // `length` already counts the space. After 45 characters, a word of 4 makes 50 and
                // stays, but one of 5 makes 51 and moves down. The line feed takes the space's
                // place, so wrapping never changes the text's size.
                if (length + word.size() > kDescriptionLineLength) {
                    wrapped += u'\n';
                    length = 0;
                } else {
                    wrapped += u' ';
                }
            }
            first = false;
            wrapped += word;
            length += word.size();
        }
        lines.push_back(wrapped);
    }
    return lines.join(u'\n');
}

int LineCount(const QString& text) { return static_cast<int>(text.count(u'\n')) + 1; }

bool IsRightToLeftLocale(const QString& code) { return code == u"fa" || code == u"ar"; }

}  // namespace zidu
