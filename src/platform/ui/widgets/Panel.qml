import Zidu.Platform

// Give it a rise, a third of its width, to make it an arch.
Plate {
    fill: Theme.panel
    radius: Theme.panelRadius
    rim: Theme.gilt
    rimWidth: 5
    shadow: 12
    hairline: true
}
