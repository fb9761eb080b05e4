/*
 * Draws a line of text as glyph outlines, and measures it with the same font it paints with, so
 * the implicit size follows the letters, the size and the family.
 */
#include "platform/ui/widgets/lettering.h"

#include <QFontMetricsF>
#include <algorithm>

namespace zidu {

Lettering::Lettering() {
    for (const auto changed :
         {&Lettering::lettersChanged, &Lettering::sizeChanged, &Lettering::serifChanged}) {
        connect(this, changed, this, &Lettering::Measure);
    }
}

QFont Lettering::Font() const {
    QFont font;
    if (serif()) {
        font.setFamilies(QStringList{"Noto Serif"} + font.families());
    }
    font.setPixelSize(size());
    return font;
}

void Lettering::Measure() {
    setImplicitSize(QFontMetricsF(Font()).horizontalAdvance(letters()), size() * 1.3);
}

void Lettering::Paint(QPainter& painter) const {
    const double em = size();
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(0, em * 0.34, Font(), letters());
    glyphs.translate(-glyphs.boundingRect().center().x(), 0);

    // Only ever shrinks: glyphs 250 wide in an item 200 wide give 0.8, while narrower ones stay at
    // 1. The inner 1.0 keeps empty text from dividing by zero.
    const double fit = std::min(1.0, width() / std::max(1.0, glyphs.boundingRect().width()));
    painter.translate(boundingRect().center());
    painter.scale(fit, fit);
    // Half the pen lies inside the glyphs, where the fill painted last covers it.
    const QPen border(edge(), em * 0.17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(glyphs.translated(0, em * 0.07), border);
    painter.strokePath(glyphs, border);
    painter.fillPath(glyphs, Downward(fill(), glyphs.boundingRect()));
}

}  // namespace zidu
