// The keyboard-lock tool's button among the tools, from an IslandKeyboardLockViewModel: the
// tool's symbol, dimmed at rest and brighter under the pointer. A click locks for a minute or
// unlocks; holding it opens the lock menu, whose place it publishes as its bounds whenever the
// menu asks. Assistive tools press it like a click; its "Choose how long" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandToolRow of IslandContentViewModel.toolGroups: id, symbol, title, view.
    required property var tool
    // An IslandKeyboardLockViewModel.
    required property var keyboardLock

    kind: IslandButtonStyle.Tool
    ToolTip.text: keyboardLock.buttonHelp
    ToolTip.visible: button.hovered
    ToolTip.delay: 500
    Accessible.name: tool.title
    Accessible.description: keyboardLock.buttonValue
    Accessible.onPressAction: keyboardLock.clicked()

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

    // "Choose how long" for assistive tools: opens the menu as a hold does.
    Item {
        width: button.width
        height: button.height
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Choose how long")
        Accessible.onPressAction: button.keyboardLock.openMenu()
    }

    contentItem: Item {
        implicitWidth: Theme.islandToolButtonSize
        implicitHeight: Theme.islandToolButtonSize

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.tool.symbol
            size: Theme.islandToolSymbolSize
            color: tint.color

            IslandHoverColor {
                id: tint

                resting: Theme.islandSymbolResting
                hovered: Theme.islandSymbolHovered
            }
        }
    }
}
