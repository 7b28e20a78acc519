// The keyboard-lock tool's button among the island's tools, from an IslandKeyboardLockViewModel:
// the lock glyph on a clear capsule while the keyboard is free; in black on the tool's blue while
// it is locked, followed by the Escape ring while Escape is held, else the time left, else
// infinity. A click locks the keyboard for a minute or unlocks it; holding it opens the
// keyboard-lock menu, whose place it publishes as its bounds whenever the menu asks. Assistive
// tools press it like a click; its "Choose How Long" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandKeyboardLockViewModel.
    required property var keyboardLock
    readonly property bool locked: keyboardLock.locked
    readonly property color content: locked ? ThemeColours.islandFill
                                            : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.keyboardLock.help
        // Hidden while the button's menu shows, which opens over the tip's place.
        popupOpen: button.keyboardLock.menuOpen
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Lock Keyboard")
    Accessible.description: keyboardLock.accessibilityValue

    onClicked: keyboardLock.clicked()
    onPressed: keyboardLock.pressed(pressX, pressY)
    onReleased: keyboardLock.released()
    onCanceled: keyboardLock.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) keyboardLock.moved(pressX, pressY)
    onPressYChanged: if (down) keyboardLock.moved(pressX, pressY)

    Component.onCompleted: publish()

    Connections {
        target: button.keyboardLock

        function onAnchorRequested() {
            button.publish()
        }
    }

    function publish() {
        const bounds = button.mapToItem(null, 0, 0, button.width, button.height)
        button.keyboardLock.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
    }

    // "Choose How Long" for assistive tools: opens the menu.
    NamedAction {
        name: qsTr("Choose How Long")
        onTriggered: button.keyboardLock.openMenu()
    }

    contentItem: Rectangle {
        implicitWidth: Math.max(ThemeMetrics.islandToolButtonSize,
                                row.implicitWidth + (button.locked ? 18 : 0))
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.locked ? ThemeColours.keyboardLockBlue : "transparent"

        Row {
            id: row

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingXs

            IslandKeyboardLockGlyph {
                anchors.verticalCenter: parent.verticalCenter
                size: 13
                weight: Font.Medium
                color: button.content
                behind: button.locked ? ThemeColours.keyboardLockBlue : ThemeColours.islandFill
            }
            IslandKeyboardLockEscapeRing {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.keyboardLock.status === IslandKeyboardLockViewModel.EscapeRing
                diameter: 11
                lineWidth: 2
                color: button.content
                source: button.keyboardLock
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.keyboardLock.status === IslandKeyboardLockViewModel.TimeLeft
                text: button.keyboardLock.timeText
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.bold: true
                color: button.content
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.keyboardLock.status === IslandKeyboardLockViewModel.Infinity
                symbol: "infinity"
                size: 11
                weight: Font.Bold
                color: button.content
            }
        }
    }
}
