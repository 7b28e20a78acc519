// A quick-time chip: its symbol and label on one line in a 24-point capsule, never shortened.
// Quiet (white on a faint capsule) in rows and cards; prominent, black on the accent.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: chip

    property string title
    property string symbol
    property bool prominent: false
    readonly property color ink: prominent ? ThemeColours.islandCapsuleContent : ThemeColours.islandText

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * IslandRemindersLook.timeChipPadding
        implicitHeight: IslandRemindersLook.timeChipHeight
        radius: height / 2
        color: chip.prominent ? IslandRemindersLook.accent
                              : ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandRemindersLook.timeChipSpacing

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: chip.symbol
                size: IslandRemindersLook.timeChipSymbolFont
                weight: Font.DemiBold
                color: chip.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.title
                textFormat: Text.PlainText
                color: chip.ink
                font.pixelSize: IslandRemindersLook.timeChipFont
                font.weight: Font.DemiBold
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
    }
}
