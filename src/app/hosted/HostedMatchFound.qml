import Zidu.App
import Zidu.Match
import Zidu.Shell

// The match found as the main scene hosts it: a cancel is told to the input and goes back to the
// online maps.
MatchFound {
    id: root

    required property InputService input

    onCancelRequested: {
        root.input.OnClickCancelMatchFound();
        Signals.Send(Signals.ShowOnlineMaps);
    }
}
