// The keyboard-lock tool's symbol: a keyboard with a small padlock on a disc of the colour behind
// it (`behind`, so that the disc cuts the keyboard away under the lock) at its lower right corner.
// Every measure is a share of `size`; the glyph makes room on its trailing side and below for the
// moved badge. Decorative.
import QtQuick
import Korvane.Ui

Item {
    id: glyph

    property real size: 13
    property int weight: Font.Medium
    property color color: ThemeColours.islandText
    property color behind: ThemeColours.islandFill

    // The badge's shift to the right and down, and the padding around its lock.
    readonly property real shiftX: 0.38 * size
    readonly property real shiftY: 0.31 * size
    readonly property real badgePadding: 0.115 * size

    implicitWidth: size + shiftX
    implicitHeight: size + shiftY
    Accessible.ignored: true

    SymbolIcon {
        id: keyboard

        width: glyph.size
        height: glyph.size
        symbol: "keyboard"
        size: glyph.size
        weight: glyph.weight
        color: glyph.color
    }

    Rectangle {
        width: 0.54 * glyph.size + 2 * glyph.badgePadding
        height: width
        radius: width / 2
        x: keyboard.width - width + glyph.shiftX
        y: keyboard.height - height + glyph.shiftY
        color: glyph.behind

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "lock.fill"
            size: 0.54 * glyph.size
            weight: Font.Bold
            color: glyph.color
        }
    }
}
