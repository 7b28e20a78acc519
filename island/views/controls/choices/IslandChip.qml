// A selectable chip of the island: an optional symbol (10 semibold) and a title (11.5 semibold) on
// one line, 5 apart, in a 24-point capsule padded 10 on either side. Selected: black on the accent
// fill; otherwise white at 85% on white at 10%. The caller decides in onClicked what a click means.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: chip

    property string title
    property string symbol
    property bool selected: false

    readonly property color tint: selected ? ThemeColours.islandCapsuleContent
                                           : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)

    kind: IslandButtonStyle.Capsule
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Rectangle {
        implicitWidth: row.implicitWidth + 2 * IslandControlsTheme.chipInset
        implicitHeight: ThemeMetrics.islandChipHeight
        radius: height / 2
        color: chip.selected ? ThemeColours.assistantAccent : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: IslandControlsTheme.chipGap

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.symbol !== ""
                symbol: chip.symbol
                size: ThemeMetrics.islandChipSymbol
                weight: Font.DemiBold
                color: chip.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.islandChipFont
                font.weight: Font.DemiBold
                color: chip.tint
                maximumLineCount: 1
            }
        }
    }
}
