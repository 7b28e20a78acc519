// One entry of the Notifications page's program column: the program's icon (or a symbol), its
// name and its count, the unread count on a blue capsule, lit while it is the chosen one.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    // name, icon, symbol, count, unread, selected, accessibleValue.
    required property var entry

    kind: IslandButtonStyle.Rounded
    Accessible.name: entry.name
    Accessible.description: entry.accessibleValue
    Accessible.selected: entry.selected

    contentItem: Rectangle {
        implicitHeight: IslandNotificationsLook.appRowHeight
        radius: IslandNotificationsLook.appRowRadius
        color: row.entry.selected ? IslandNotificationsLook.selectedFill : "transparent"

        Row {
            anchors.fill: parent
            anchors.leftMargin: IslandNotificationsLook.appRowPadding
            anchors.rightMargin: IslandNotificationsLook.appRowPadding
            spacing: ThemeMetrics.spacingM

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: IslandNotificationsLook.appIconSize
                height: IslandNotificationsLook.appIconSize

                Image {
                    anchors.fill: parent
                    visible: row.entry.icon !== ""
                    source: row.entry.icon
                    sourceSize.width: 2 * IslandNotificationsLook.appIconSize
                    sourceSize.height: 2 * IslandNotificationsLook.appIconSize
                    asynchronous: true
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: row.entry.icon === ""
                    symbol: row.entry.symbol
                    size: ThemeType.fontCallout
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - IslandNotificationsLook.appIconSize - count.width
                       - 2 * ThemeMetrics.spacingM
                text: row.entry.name
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.entry.selected ? 1 : 0.85)
                font.pixelSize: IslandNotificationsLook.appNameFontSize
                font.weight: row.entry.selected ? Font.DemiBold : Font.Medium
                elide: Text.ElideRight
            }
            Rectangle {
                id: count

                anchors.verticalCenter: parent.verticalCenter
                width: row.entry.unread ? Math.max(IslandNotificationsLook.countCapsuleWidth,
                                                   countText.implicitWidth + 2 * ThemeMetrics.spacingXs)
                                        : countText.implicitWidth
                height: IslandNotificationsLook.countCapsuleHeight
                radius: height / 2
                color: row.entry.unread ? IslandNotificationsLook.unreadBlue : "transparent"

                Text {
                    id: countText

                    anchors.centerIn: parent
                    text: row.entry.count
                    color: row.entry.unread ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                    font.pixelSize: row.entry.unread ? IslandNotificationsLook.unreadCountFontSize
                                                     : IslandNotificationsLook.countFontSize
                    font.weight: row.entry.unread ? Font.Bold : Font.DemiBold
                }
            }
        }
    }
}
