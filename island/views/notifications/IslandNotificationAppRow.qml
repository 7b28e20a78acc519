// One entry of the Notifications page's program column: the program's icon (or a symbol), its
// name and its count, the unread count on a blue capsule, lit on its 0.18 s spring while it is the
// chosen one.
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
        color: row.entry.selected ? IslandNotificationsLook.selectedFill
                                  : ThemeColours.withAlpha(IslandNotificationsLook.selectedFill, 0)

        // A choice lights on its 0.18 s spring.
        Behavior on color {
            ColorAnimation {
                duration: ThemeMotion.spring018.duration
                easing: ThemeMotion.spring018.easing
            }
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: IslandNotificationsLook.appRowPadding
            anchors.verticalCenter: parent.verticalCenter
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
                // Giving way 20 points before the count.
                width: Math.min(implicitWidth,
                                row.width - 2 * IslandNotificationsLook.appRowPadding
                                - IslandNotificationsLook.appIconSize - ThemeMetrics.spacingM
                                - IslandNotificationsLook.nameCountGap - count.width)
                text: row.entry.name
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.entry.selected ? 1 : 0.85)
                font.pixelSize: IslandNotificationsLook.appNameFontSize
                font.weight: row.entry.selected ? Font.DemiBold : Font.Medium
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: count

            anchors.right: parent.right
            anchors.rightMargin: IslandNotificationsLook.appRowPadding
            anchors.verticalCenter: parent.verticalCenter
            width: row.entry.unread ? Math.max(IslandNotificationsLook.countCapsuleWidth,
                                               countText.implicitWidth
                                               + 2 * IslandNotificationsLook.countPadding)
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
