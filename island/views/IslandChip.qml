// A selectable chip of the island's surfaces: an optional symbol (10-point semibold) before a title
// (11.5-point semibold, one line) in a capsule; a selected chip is highlighted in the assistant's
// accent. `clicked` is its action.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: chip

    property string title
    property string symbol
    property bool selected: false

    readonly property color tint: selected ? Theme.assistantAccent
                                           : Theme.withAlpha(Theme.islandText, 0.8)

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * Theme.spacingL
        implicitHeight: Theme.islandChipHeight
        radius: height / 2
        color: chip.selected ? Theme.withAlpha(Theme.assistantAccent, 0.2)
                             : Theme.withAlpha(Theme.islandText, 0.08)

        Row {
            id: face

            anchors.centerIn: parent
            spacing: Theme.spacingXs

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.symbol !== ""
                symbol: chip.symbol
                size: Theme.islandChipSymbol
                weight: Font.DemiBold
                color: chip.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.title
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandChipFont
                font.weight: Font.DemiBold
                color: chip.tint
                maximumLineCount: 1
            }
        }
    }
}
