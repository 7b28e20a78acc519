// A tool's button in its group's capsule: the tool's symbol, dimmed at rest and brighter under the
// pointer.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandToolRow of IslandContentViewModel.toolGroups: id, symbol, title, view.
    required property var tool

    kind: IslandButtonStyle.Tool
    Accessible.name: tool.title

    contentItem: Item {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.tool.symbol
            size: ThemeMetrics.islandToolSymbolSize
            color: tint.color

            IslandHoverColor {
                id: tint

                resting: ThemeColours.islandSymbolResting
                hovered: ThemeColours.islandSymbolHovered
            }
        }
    }
}
