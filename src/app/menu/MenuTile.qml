import Zidu.Platform

// A button of the main menu's row, whose width it shares with the others that are visible, by
// their shares.
Button {
    property int share: 1
    readonly property int tiles: Math.max(1, parent.visibleChildren.length)
    readonly property int shares: {
        let sum = 0;
        const shown = parent.visibleChildren;
        for (let i = 0; i < shown.length; ++i) {
            sum += shown[i].share ?? 1;
        }
        return Math.max(1, sum);
    }

    width: (parent.width - Theme.gutter * (tiles - 1)) * share / shares
    height: 164
    radius: Theme.panelRadius
    tone: Theme.blue
    tintIcon: false
    iconSize: 112
    textSize: 46
}
