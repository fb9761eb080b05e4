#pragma once

#include <QString>

namespace zidu {

// Makes the faces that the game carries, under fonts/ in its assets, the only ones that Qt sees:
// each is read in place from the program, and no system font is listed, matched or fallen back to.
// Then makes them the application font, bold, in the order in which a letter that one lacks falls
// back to the next. After the QGuiApplication is made and before any text is laid out, best before
// any window is: a window lays out all its texts again once the font database changes. Calls after
// the first do nothing; an error in the log says that the font database had been filled from the
// system before.
void InstallFonts();

// The width in pixels of `text` on one line in the application font of `pixelSize`, with
// `letterSpacing` pixels after each letter, as a Text of Qt's own rendering lays it out. Shaping is
// most of what a label costs, and a screen repeats its texts, so each is measured once a process.
double LineAdvance(const QString& text, int pixelSize, double letterSpacing);

}  // namespace zidu
