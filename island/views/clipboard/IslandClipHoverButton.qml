// A round button in a clip card's corner (Pin, More): white with a black symbol while active,
// else grey with a white one; its title is its help and accessible name.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string title
    property string symbol
    property bool active: false
    property real diameter: 22

    kind: IslandButtonStyle.Tool
    Accessible.name: title
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.title
        delay: 0
    }

    contentItem: Rectangle {
        implicitWidth: button.diameter
        implicitHeight: button.diameter
        radius: width / 2
        color: button.active ? ThemeColours.islandHighlight : IslandClipboardLook.hoverButtonFill

        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: IslandClipboardLook.smallSymbol
            weight: Font.Bold
            color: button.active ? ThemeColours.islandCapsuleContent : ThemeColours.islandText
        }
    }
}
