// The undo bar at the foot of the Reminders list, 30 high on a faint rounded rectangle: the
// change's symbol in the accent, what the last change was (cut in its middle when too long) and
// the Undo button at the trailing end.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: bar

    property string symbol
    property string message

    signal undo

    implicitHeight: IslandRemindersLook.undoHeight
    radius: IslandRemindersLook.undoRadius
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: IslandRemindersLook.undoPadding
        anchors.rightMargin: IslandRemindersLook.undoPadding
        spacing: IslandRemindersLook.undoSpacing

        IslandSymbol {
            symbol: bar.symbol
            size: IslandRemindersLook.undoSymbolFont
            weight: Font.DemiBold
            color: IslandRemindersLook.accent
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            Layout.rightMargin: IslandRemindersLook.undoMinimumGap
            text: bar.message
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
            font.pixelSize: IslandRemindersLook.undoFont
            font.weight: Font.Medium
            maximumLineCount: 1
            elide: Text.ElideMiddle
        }
        IslandButton {
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Undo")
            onClicked: bar.undo()

            contentItem: Text {
                text: qsTr("Undo")
                color: undoTint.color
                font.pixelSize: IslandRemindersLook.undoFont
                font.weight: Font.DemiBold

                IslandHoverColor {
                    id: undoTint

                    resting: IslandRemindersLook.accent
                    hovered: ThemeColours.islandText
                }
            }
        }
    }
}
