// A list's row in the Reminders sidebar, 28 high: a bullet on the list's colour, its name (with
// its account when another list has the same name) and its count of open reminders, on a faint
// rounded rectangle while it is the chosen scope. `list` is a map of id, name, color, hasCount,
// countText and selected; the name is the user's and shows as it stands.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    required property var list

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandRemindersLook.listRowRadius
    Accessible.name: list.name
    Accessible.description: list.countText
    Accessible.selected: list.selected

    contentItem: Rectangle {
        implicitHeight: IslandRemindersLook.listRowHeight
        implicitWidth: line.implicitWidth + 2 * IslandRemindersLook.listRowPadding
        radius: IslandRemindersLook.listRowRadius
        color: row.list.selected ? ThemeColours.withAlpha(ThemeColours.islandText, 0.12) : "transparent"

        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: IslandRemindersLook.listRowPadding
            anchors.rightMargin: IslandRemindersLook.listRowPadding
            spacing: IslandRemindersLook.listRowSpacing

            Rectangle {
                implicitWidth: IslandRemindersLook.listBulletSize
                implicitHeight: IslandRemindersLook.listBulletSize
                radius: width / 2
                color: row.list.color

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: "list.bullet"
                    size: IslandRemindersLook.listBulletFont
                    weight: Font.Bold
                    color: ThemeColours.islandText
                }
            }
            Text {
                Layout.fillWidth: true
                text: row.list.name
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.list.selected ? 1 : 0.8)
                font.pixelSize: IslandRemindersLook.listNameFont
                font.weight: row.list.selected ? Font.DemiBold : Font.Medium
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                Layout.leftMargin: IslandRemindersLook.listCountGap
                visible: row.list.hasCount
                text: row.list.countText
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                font.pixelSize: IslandRemindersLook.listCountFont
                font.weight: Font.DemiBold
            }
        }
    }
}
