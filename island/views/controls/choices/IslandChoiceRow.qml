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
    cornerRadius: IslandControlsTheme.choiceRadius
    width: parent ? parent.width - 2 * IslandControlsTheme.choiceListInset : implicitWidth
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Rectangle {
        implicitWidth: label.x + label.implicitWidth + IslandControlsTheme.choiceInset
        implicitHeight: IslandControlsTheme.choiceHeight
        radius: IslandControlsTheme.choiceRadius
        color: row.selected ? ThemeColours.withAlpha(ThemeColours.islandText, 0.1) : "transparent"

        SymbolIcon {
            id: check

            x: IslandControlsTheme.choiceInset
            anchors.verticalCenter: parent.verticalCenter
            opacity: row.selected ? 1 : 0
            symbol: "checkmark"
            size: IslandControlsTheme.choiceCheckSymbol
            weight: Font.Bold
            color: ThemeColours.assistantAccent
        }
        Text {
            id: label

            x: check.x + check.width + IslandControlsTheme.choiceCheckGap
            width: Math.max(0, parent.width - x - IslandControlsTheme.choiceInset)
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: IslandControlsTheme.choiceFont
            elide: Text.ElideMiddle
            maximumLineCount: 1
            color: ThemeColours.withAlpha(ThemeColours.islandText, row.selected ? 1 : 0.8)
        }
    }
}
