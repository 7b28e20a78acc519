// The keyboard lock's compact strip while the keyboard is locked, from an
// IslandKeyboardLockStripModel: the lock glyph at the leading end and, at the trailing end, the
// Escape ring while Escape is held, else the time left of a timed lock, else infinity, all in the
// tool's blue and sized to the strip's height. One element for assistive tools, named "Lock
// Keyboard".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandKeyboardLockStripModel.
    required property var keyboardLock

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Lock Keyboard")
    Accessible.description: keyboardLock.accessibilityValue

    IslandKeyboardLockGlyph {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        size: strip.keyboardLock.glyphSize(strip.height)
        weight: Font.DemiBold
        color: ThemeColours.keyboardLockBlue
        behind: ThemeColours.islandFill
    }

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: strip.height
        Accessible.ignored: true

        IslandKeyboardLockEscapeRing {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: strip.keyboardLock.status === IslandKeyboardLockStripModel.EscapeRing
            diameter: strip.keyboardLock.ringDiameter(strip.height)
            lineWidth: 2
            color: ThemeColours.keyboardLockBlue
            source: strip.keyboardLock
        }
        SymbolIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: strip.keyboardLock.status === IslandKeyboardLockStripModel.Infinity
            symbol: "infinity"
            size: 11
            weight: Font.Bold
            color: ThemeColours.keyboardLockBlue
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: strip.keyboardLock.status === IslandKeyboardLockStripModel.TimeLeft
            horizontalAlignment: Text.AlignRight
            text: strip.keyboardLock.timeText
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontSubheadline
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(ThemeType.fontSubheadline * 0.6)
            maximumLineCount: 1
            color: ThemeColours.keyboardLockBlue
        }
    }
}
