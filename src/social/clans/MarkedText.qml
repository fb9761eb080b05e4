import QtQuick
import Zidu.Platform

// A player's own words with the words that the filter caught marked: styled text that the view
// made from literal words and its own marks alone. Laid out as a Label of several lines.
Item {
    id: root

    property string markup
    property int size: Theme.bodySize
    property int lines: 1

    readonly property real lineHeight: Math.round(size * 1.4)

    implicitHeight: lineHeight * letters.lineCount

    Text {
        id: letters
        width: root.width
        y: root.size * 1.05 - baselineOffset
        text: root.markup
        textFormat: Text.StyledText
        color: Theme.ivory
        font.pixelSize: root.size
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        maximumLineCount: root.lines
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: root.lineHeight
    }
}
