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
    ToolTip.visible: hovered
    ToolTip.text: help

    contentItem: Rectangle {
        implicitWidth: Theme.islandColorsActionSize
        implicitHeight: Theme.islandColorsActionSize
        radius: width / 2
        color: action.isOn ? Theme.islandText : Theme.islandColorsActionFill
        border.width: action.isOn ? 0 : Theme.islandColorsSwatchEdge / 2
        border.color: Theme.islandColorsActionEdge

        IslandSymbol {
            anchors.centerIn: parent
            symbol: action.symbol
            size: Theme.islandColorsActionSymbol
            weight: Font.DemiBold
            color: action.isOn ? Theme.islandFill : Theme.islandText
        }
    }
}
