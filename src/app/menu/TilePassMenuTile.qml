import QtQuick
import Zidu.App
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

// The tile pass's place in the main menu's row: built only while a season runs, as most starts
// have none. Its view stays in the scene, as it hears the season come and go.
MenuTile {
    id: tile

    required property TilePassButtonView status

    objectName: "MainMenu.tilePass"
    share: 3
    tone: Theme.purple
    onClicked: Signals.Send(Signals.TilePassStart)

    TilePassTile { status: tile.status }
}
