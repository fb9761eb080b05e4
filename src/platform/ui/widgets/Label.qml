import QtQuick
import Zidu.Platform

// Plain text in the player's digits. Given a width, it shrinks to fit, and is then cut short.
Item {
    id: root

    property string text
    property int size: Theme.bodySize
    property alias color: letters.color
    // Left and right swap in a mirrored layout.
    property int align: Text.AlignHCenter
    property int lines: 1
    // For what players typed: its digits stay as they are.
    property bool verbatim: false
    // Persian letters join, so it never applies to them.
    property real characterSpacing: 0

    // Persian falls back to a font with much taller lines; both languages get the same.
    readonly property real lineHeight: Math.round(size * 1.4)

    readonly property real letterSpacing: Ui.locale === "fa" ? 0 : characterSpacing

    implicitWidth: Math.ceil(Ui.LineAdvance(letters.text, size, letterSpacing)) + 2
    implicitHeight: lineHeight * (lines > 1 ? letters.lineCount : 1)

    Text {
        id: letters
        width: root.width
        // Lines of a fixed height are placed by their baseline.
        y: (root.height - root.implicitHeight) / 2 + root.size * 1.05 - baselineOffset
        text: root.verbatim || !Ui.rightToLeft ? root.text : Ui.Digits(root.text)
        textFormat: Text.PlainText
        color: Theme.ivory
        font.pixelSize: root.size
        font.letterSpacing: root.letterSpacing
        fontSizeMode: root.lines > 1 ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Math.max(10, root.size * 0.6)
        horizontalAlignment: root.align
        wrapMode: root.lines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.lines
        elide: Text.ElideRight
        lineHeightMode: root.lines > 1 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: root.lines > 1 ? root.lineHeight : 1
    }
}
