// Home with no widget on it: the grid symbol, what Home is for, and a capsule that starts editing.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: empty

    signal edit

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.spacingXxxl
        width: parent.width - 2 * Theme.spacingXxxl
        spacing: Theme.spacingXxl

        SymbolIcon {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            symbol: "square.grid.2x2"
            size: Theme.islandHomeEmptySymbol
            weight: Font.Medium
            color: Theme.islandHomeEmptySymbolColor
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - symbol.width - button.width - 2 * Theme.spacingXxl
            spacing: Theme.historyRowInset

            Text {
                width: parent.width
                text: qsTr("No widgets on Home")
                font.pixelSize: Theme.islandHomeEmptyTitle
                font.weight: Font.DemiBold
                color: Theme.islandText
            }
            Text {
                width: parent.width
                text: qsTr("Add the ones you use most, for a glance at them every time the Island opens.")
                font.pixelSize: Theme.islandHomeEmptyText
                font.weight: Font.Medium
                color: Theme.islandHomeEmptyTextColor
                wrapMode: Text.Wrap
            }
        }
        IslandCapsuleButton {
            id: button

            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Edit Widgets")
            symbol: "square.grid.2x2"
            onClicked: empty.edit()
        }
    }
}
