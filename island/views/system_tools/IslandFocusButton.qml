// The Focus tool's button among the island's tools, from an IslandFocusViewModel: the moon on a
// clear circle while no Focus is on; the mode's symbol in black on the mode's fill while one is
// on (the moon on white for a Focus of no known mode); all at 55 % while a request runs. A click
// turns Do Not Disturb on, or the Focus that is on off; holding it opens the Focus menu, whose
// place it publishes as its bounds whenever the menu asks. Assistive tools press it like a click;
// its "Choose a Focus" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandFocusViewModel.
    required property var focusTool
    readonly property bool on: focusTool.fill !== IslandFocusViewModel.ClearFill

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.focusTool.help
        // Hidden while the button's menu shows, which opens over the tip's place.
        popupOpen: button.focusTool.menuOpen
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Focus")
    Accessible.description: focusTool.accessibilityValue

    onClicked: focusTool.clicked()
    onPressed: focusTool.pressed(pressX, pressY)
    onReleased: focusTool.released()
    onCanceled: focusTool.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) focusTool.moved(pressX, pressY)
    onPressYChanged: if (down) focusTool.moved(pressX, pressY)

    Component.onCompleted: publish()

    Connections {
        target: button.focusTool

        function onAnchorRequested() {
            button.publish()
        }
    }

    function publish() {
        const bounds = button.mapToItem(null, 0, 0, button.width, button.height)
        button.focusTool.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
    }

    // "Choose a Focus" for assistive tools: opens the menu.
    NamedAction {
        name: qsTr("Choose a Focus")
        onTriggered: button.focusTool.openMenu()
    }

    contentItem: Item {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize
        opacity: button.focusTool.working ? 0.55 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }

        IslandFocusFill {
            anchors.fill: parent
            colors: button.focusTool.fill === IslandFocusViewModel.ModeFill
                    ? button.focusTool.fillColors
                    : button.focusTool.fill === IslandFocusViewModel.WhiteFill ? [ThemeColours.islandText]
                                                                               : []
        }
        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.focusTool.symbol
            size: 13
            weight: Font.Medium
            color: button.on ? ThemeColours.islandFill : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
        }
    }
}
