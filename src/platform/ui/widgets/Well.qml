import Zidu.Platform

// A dark recess behind a number, a bar or a row of tabs.
Plate {
    fill: [Theme.ink]
    radius: Math.min(height / 2, 34)
    rim: [Theme.line]
    rimWidth: 3
}
