// A full-width selectable row of a choice list (IslandChoiceList): a check mark in the accent, seen
// only on the selected row but keeping its place on every row so the titles line up, then the
// title on one line, truncated in the middle, white (80% when not selected); the selected row is
// backed by white at 10%. The caller decides in onClicked what a click means.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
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

    contentItem: Rectangle {
        implicitWidth: label.x + label.implicitWidth + Theme.islandChoiceInset
        implicitHeight: Theme.islandChoiceHeight
        radius: Theme.islandChoiceRadius
        color: row.selected ? Theme.withAlpha(Theme.islandText, 0.1) : "transparent"

        SymbolIcon {
            id: check

            x: Theme.islandChoiceInset
            anchors.verticalCenter: parent.verticalCenter
            opacity: row.selected ? 1 : 0
            symbol: "checkmark"
            size: Theme.islandChoiceCheckSymbol
            weight: Font.Bold
            color: Theme.assistantAccent
        }
        Text {
            id: label

            x: check.x + check.width + Theme.islandChoiceCheckGap
            width: Math.max(0, parent.width - x - Theme.islandChoiceInset)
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
