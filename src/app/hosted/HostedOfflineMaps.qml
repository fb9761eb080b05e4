import Zidu.App
import Zidu.Match

// The offline maps as the main scene hosts them: the bot level chosen and the play are told to the
// input.
OfflineMaps {
    id: root

    required property InputService input

    onBotLevelChosen: level => {
        switch (level) {
        case 1: return root.input.OnClickSelectBotLevel1();
        case 2: return root.input.OnClickSelectBotLevel2();
        case 3: return root.input.OnClickSelectBotLevel3();
        }
    }
    onPlayRequested: root.input.StartOfflineGame()
}
