import QtQuick

// The room after the track's last row, which stands above it.
Item {
    y: 0
    width: parent ? parent.width : 0
    height: 60
}
