// A selectable chip of the island's cards: an optional symbol and a title on one line in a
// capsule; the selected chip is drawn in the assistant's accent.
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
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Rectangle {
        implicitWidth: row.implicitWidth + 2 * Theme.islandChipInset
        implicitHeight: Theme.islandChipHeight
        radius: height / 2
        color: chip.selected ? Theme.withAlpha(Theme.assistantAccent, 0.2)
                             : Theme.withAlpha(Theme.islandText, 0.08)
        border.width: 1
        border.color: chip.selected ? Theme.withAlpha(Theme.assistantAccent, 0.45) : "transparent"

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.islandChipGap

            SymbolIcon {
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
