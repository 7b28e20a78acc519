// A round action over the big colour swatch: a white circle with a black symbol while `isOn`,
// else a dark translucent circle with a faint edge and a white symbol. Its help is its tooltip and
// accessible name.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: action

    property string symbol
    property bool isOn: false
    property string help

    kind: IslandButtonStyle.Tool
    Accessible.name: help
    HoverToolTip {
        control: action
        hovering: action.hovered
        text: action.help
        delay: 0
    }

    contentItem: Rectangle {
        implicitWidth: IslandColorsTheme.actionSize
        implicitHeight: IslandColorsTheme.actionSize
        radius: width / 2
        color: action.isOn ? ThemeColours.islandText : IslandColorsTheme.actionFill
        border.width: action.isOn ? 0 : IslandColorsTheme.swatchEdge / 2
        border.color: IslandColorsTheme.actionEdge

        IslandSymbol {
            anchors.centerIn: parent
            symbol: action.symbol
            size: IslandColorsTheme.actionSymbol
            weight: Font.DemiBold
            color: action.isOn ? ThemeColours.islandFill : ThemeColours.islandText
        }
    }
}
