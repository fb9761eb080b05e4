import Zidu.Platform
import Zidu.Services

// Lay it over something that needs explaining: a tap shows its text.
TooltipTrigger {
    id: root

    TapArea { onTapped: root.ShowTooltip() }
}
