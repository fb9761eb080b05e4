import QtQuick

// The colours of one kind of button or bar.
QtObject {
    property var face
    property color lip
    property color label
}
