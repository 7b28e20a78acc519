// One mirrored notification in the Notifications page's list: the read-state dot (blue while
// unread; a click flips it), the sender's icon, the headline with the time (the remove button in
// its place while the pointer is on the row) and the detail line; each line set right to left
// where its own text reads so. A click elsewhere opens the notification.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // id, headline, detail, time, fullDate, unread, icon, headlineRightToLeft, detailRightToLeft,
    // readLabel, accessibleName, accessibleValue.
    required property var row
    readonly property bool hovered: pointer.hovered

    signal opened()
    signal toggled()
    signal removed()

    implicitHeight: IslandNotificationsLook.rowHeight
    Accessible.role: Accessible.Button
    Accessible.name: row.row.accessibleName
    Accessible.description: row.row.accessibleValue
    Accessible.onPressAction: row.opened()
    HoverToolTip {
        control: row
        hovering: pointer.hovered && !dot.hovered && !remove.hovered
        text: row.row.fullDate
        delay: 800
    }

    HoverHandler {
        id: pointer
    }
    TapHandler {
        onTapped: row.opened()
    }

    Rectangle {
        anchors.fill: parent
        radius: IslandNotificationsLook.rowRadius
        color: row.hovered ? IslandNotificationsLook.rowHoverFill : "transparent"
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: ThemeMetrics.spacingS
        anchors.rightMargin: ThemeMetrics.spacingS
        spacing: ThemeMetrics.spacingM

        IslandButton {
            id: dot

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Text
            HoverToolTip {
                control: dot
                hovering: dot.hovered
                text: row.row.readLabel
                delay: 0
            }
            Accessible.name: row.row.readLabel
            onClicked: row.toggled()

            contentItem: Item {
                implicitWidth: IslandNotificationsLook.dotColumnWidth
                implicitHeight: IslandNotificationsLook.rowHeight

                Rectangle {
                    anchors.centerIn: parent
                    width: IslandNotificationsLook.dotSize
                    height: IslandNotificationsLook.dotSize
                    radius: width / 2
                    color: row.row.unread ? IslandNotificationsLook.unreadBlue : "transparent"
                    border.width: row.row.unread ? 0 : 1
                    border.color: row.hovered ? ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                                              : "transparent"
                }
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandNotificationsLook.rowIconSize
            height: IslandNotificationsLook.rowIconSize

            Image {
                anchors.fill: parent
                visible: row.row.icon !== ""
                source: row.row.icon
                sourceSize.width: 2 * IslandNotificationsLook.rowIconSize
                sourceSize.height: 2 * IslandNotificationsLook.rowIconSize
                asynchronous: true
            }
            IslandBannerGlyph {
                anchors.centerIn: parent
                visible: row.row.icon === ""
                scale: IslandNotificationsLook.rowIconSize / implicitWidth
                symbol: "app.badge.fill"
                tint: ThemeColours.withAlpha(ThemeColours.islandText, 0.16)
                foreground: ThemeColours.islandText
            }
        }

        Column {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - IslandNotificationsLook.dotColumnWidth
                   - IslandNotificationsLook.rowIconSize - 2 * ThemeMetrics.spacingM
            spacing: IslandNoticeViewLook.cardLineSpacing

            Row {
                width: parent.width
                spacing: ThemeMetrics.spacingM

                Text {
                    width: parent.width - trailing.width - ThemeMetrics.spacingM
                    text: row.row.headline
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, row.row.unread ? 1 : 0.75)
                    font.pixelSize: IslandNotificationsLook.headlineFontSize
                    font.weight: row.row.unread ? Font.DemiBold : Font.Medium
                    horizontalAlignment: row.row.headlineRightToLeft ? Text.AlignRight
                                                                     : Text.AlignLeft
                    elide: row.row.headlineRightToLeft ? Text.ElideLeft : Text.ElideRight
                    maximumLineCount: 1
                }
                Item {
                    id: trailing

                    width: row.hovered ? remove.implicitWidth : time.implicitWidth
                    height: Math.max(remove.implicitHeight, time.implicitHeight)

                    Text {
                        id: time

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.hovered
                        text: row.row.time
                        textFormat: Text.PlainText
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                        font.pixelSize: IslandNotificationsLook.timeFontSize
                        font.weight: Font.Medium
                    }
                    IslandButton {
                        id: remove

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        kind: IslandButtonStyle.Tool
                        visible: row.hovered
                        Accessible.name: qsTr("Remove")
                        onClicked: row.removed()

                        contentItem: Rectangle {
                            implicitWidth: IslandNoticeViewLook.closeSize
                            implicitHeight: IslandNoticeViewLook.closeSize
                            radius: width / 2
                            color: IslandNoticeViewLook.closeFill

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: "xmark"
                                size: IslandNoticeViewLook.closeFontSize
                                weight: Font.Bold
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                            }
                        }

                        HoverToolTip {
                            control: remove
                            hovering: remove.hovered
                            text: qsTr("Remove")
                        }
                    }
                }
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: row.row.detail
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.row.unread ? 0.6 : 0.45)
                font.pixelSize: IslandNotificationsLook.detailFontSize
                horizontalAlignment: row.row.detailRightToLeft ? Text.AlignRight : Text.AlignLeft
                elide: row.row.detailRightToLeft ? Text.ElideLeft : Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
