#pragma once

#include <QString>

namespace zidu {

// The clan forms' corrections of what is typed, on UTF-16 text as the fields hold it.

// Only A to Z, a to z and the space, in order.
QString EnglishOnly(const QString& text);

// At most `maxLength` UTF-16 units, never half of a character that takes two.
QString CapLength(const QString& text, int maxLength);

// A description's lines of at most this many characters, spaces between words included.
inline constexpr int kDescriptionLineLength = 50;

// Moves a word that would not fit on its line to the next; a longer word stays whole on a line
// of its own. Lengths count from the last line break, so a text already wrapped stays as it is.
QString FormatText(const QString& text);

// The parts between line feeds.
int LineCount(const QString& text);

// Layouts mirror for exactly these locale codes.
bool IsRightToLeftLocale(const QString& code);

}  // namespace zidu
