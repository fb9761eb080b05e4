import Zidu.App
import Zidu.Match

// The booster choice as the main scene hosts it: on the map that the scene's choice holds, each
// booster toggled and the play told to the input.
SelectBooster {
    id: root

    required property InputService input
    required property SelectBoosterView choice

    mapId: root.choice.mapId
    onXpToggled: root.input.OnClickXPBooster()
    onTrophyToggled: root.input.OnClickTrophyBooster()
    onPlayRequested: root.input.OnClickPlayOnline()
}
