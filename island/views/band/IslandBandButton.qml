// A band button drawn from its item: the item's symbol in a square of the band's button size,
// dimmed at rest, brighter under the pointer and white while its page shows.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // A band item of the view model: id, tab, tool, symbol, title, selected.
    required property var item
    required property real size

    kind: IslandButtonStyle.Tab
    Accessible.name: item.title

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.size

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.item.symbol
            size: Math.round(button.size * ThemeMetrics.islandBandSymbolScale)
            color: button.item.selected ? ThemeColours.islandText : tint.color

            IslandHoverColor {
                id: tint

                resting: ThemeColours.islandSymbolResting
                hovered: ThemeColours.islandSymbolHovered
            }
        }
    }
}
