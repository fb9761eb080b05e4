pragma Singleton
import QtQuick

// Persian tilework at night. Sizes are in units of the 1080 × 1920 frame.
QtObject {
    readonly property color ink: "#070D2B"
    readonly property color night: "#0D1A4F"
    readonly property color lapis: "#1A3896"
    readonly property color sky: "#5C83EA"
    readonly property color line: "#3454B8"
    readonly property color mist: "#A9BDF5"
    readonly property color ivory: "#FFF8E7"
    readonly property color pale: "#FFEBA6"
    readonly property color saffron: "#FFC53D"
    readonly property color turquoise: "#2FD6C8"
    readonly property color pomegranate: "#D62445"
    readonly property color rose: "#FF8590"
    readonly property color violet: "#6436B8"
    readonly property color scrim: "#C0050920"

    // Gradients, from top to bottom.
    readonly property var gilt: ["#FFEBA6", "#FFC53D", "#E88A12"]
    readonly property var panel: ["#2143A8", "#13276F"]
    readonly property var tile: ["#2A52C2", "#13276F"]
    readonly property var ownPanel: ["#14A0A8", "#0A4A6E"]
    readonly property var premiumPanel: ["#6436B8", "#24196E"]
    readonly property var bar: ["#0A1442", "#152B7C"]
    readonly property var paper: ["#FFFEF8", "#F7EACB"]

    readonly property Tone gold: Tone { face: ["#FFE27A", "#FFB52A", "#F58E12"]; lip: "#A5500A"; label: "#5A2A04" }
    readonly property Tone teal: Tone { face: ["#6BF2E0", "#1FC2BC", "#0E9CA6"]; lip: "#075C6C"; label: "#043C4C" }
    readonly property Tone blue: Tone { face: ["#5585F2", "#3260D4", "#254BB8"]; lip: "#142A78"; label: "#FFF8E7" }
    readonly property Tone red: Tone { face: ["#FF7078", "#E23050", "#C01A40"]; lip: "#730E2C"; label: "#FFF8E7" }
    readonly property Tone purple: Tone { face: ["#A27AF5", "#7446D8", "#5A30BC"]; lip: "#30157A"; label: "#FFF8E7" }
    readonly property Tone grey: Tone { face: ["#8E97B8", "#6E789E", "#5A638C"]; lip: "#343C60"; label: "#262D4D" }

    readonly property int margin: 36
    readonly property int gutter: 24
    readonly property int panelRadius: 36
    readonly property int topBarHeight: 186
    readonly property int tabBarHeight: 170

    readonly property int flickDeceleration: 3200
    readonly property int flickVelocity: 7000

    readonly property int titleSize: 68
    readonly property int buttonSize: 60
    readonly property int bodySize: 42
    readonly property int captionSize: 30
}
