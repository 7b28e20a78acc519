// A full-width selectable row of a choice list: a check mark in the assistant's accent on the
// selected row only, then the title on one line, truncated in the middle, in white (80% when not
// selected).
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    property string title
    property bool selected: false

    kind: IslandButtonStyle.Rounded
    cornerRadius: Theme.islandChoiceRadius
    width: parent ? parent.width - 2 * Theme.islandChoiceListInset : implicitWidth
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        implicitWidth: check.width + label.implicitWidth + 22
        implicitHeight: Theme.islandChoiceHeight

        SymbolIcon {
            id: check

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            visible: row.selected
            symbol: "checkmark"
            size: 10
            weight: Font.Bold
            color: Theme.assistantAccent
        }
        Text {
            id: label

            x: check.x + check.width + 6
            width: parent.width - x - 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.islandChoiceFont
            elide: Text.ElideMiddle
            maximumLineCount: 1
            color: Theme.withAlpha(Theme.islandText, row.selected ? 1 : 0.8)
        }
    }
}
