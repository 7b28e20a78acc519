// One mirrored notification in the Notifications page's list: the read-state dot (blue while
// unread; a click flips it, its fill moving on the read mark's 0.15 s spring), the sender's icon,
// the headline with the time (the remove button in its place while the pointer is on the row) and
// the detail line; each line set right to left where its own text reads so. The pointer coming
// and going lights the row, rings a read dot and swaps the time for the remove button over
// 0.12 s, easing out. A click elsewhere opens the notification. Assistive tools press the row to
// open it and find Mark as Read (or Mark as Unread) and Remove as its actions.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // id, headline, detail, time, fullDate, unread, icon, headlineRightToLeft, detailRightToLeft,
    // readLabel, accessibleName, accessibleValue.
    required property var record
    // The pointer is over the row, its dot or its remove button.
    readonly property bool hovered: pointer.hovered || dot.hovered || remove.hovered

    signal opened()
    signal toggled()
    signal removed()

    implicitHeight: IslandNotificationsLook.rowHeight
    Accessible.role: Accessible.Button
    Accessible.name: row.record.accessibleName
    Accessible.description: row.record.accessibleValue
    Accessible.onPressAction: row.opened()

    // The row's actions for assistive tools, which the pointer finds in its dot and its remove
    // button.
    NamedAction {
        name: row.record.readLabel
        onTriggered: row.toggled()
    }
    NamedAction {
        name: qsTr("Remove")
        onTriggered: row.removed()
    }
    HoverToolTip {
        control: row
        hovering: pointer.hovered && !dot.hovered && !remove.hovered
        text: row.record.fullDate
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
        color: IslandNotificationsLook.rowHoverFill
        opacity: row.hovered ? 1 : 0
        visible: opacity > 0
        enabled: row.hovered

        Behavior on opacity {
            NumberAnimation {
                duration: IslandNotificationsLook.hoverFade
                easing.type: Easing.OutQuad
            }
        }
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
                text: row.record.readLabel
                delay: 0
            }
            // The pointer's: assistive tools find it as the row's action.
            Accessible.ignored: true
            Accessible.name: row.record.readLabel
            onClicked: row.toggled()

            contentItem: Item {
                implicitWidth: IslandNotificationsLook.dotColumnWidth
                implicitHeight: IslandNotificationsLook.rowHeight

                // A read row's ring, while the pointer is on the row.
                Rectangle {
                    anchors.centerIn: parent
                    width: IslandNotificationsLook.dotSize
                    height: IslandNotificationsLook.dotSize
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    opacity: !row.record.unread && row.hovered ? 1 : 0
                    visible: opacity > 0
                    enabled: !row.record.unread && row.hovered

                    Behavior on opacity {
                        NumberAnimation {
                            duration: IslandNotificationsLook.hoverFade
                            easing.type: Easing.OutQuad
                        }
                    }
                }
                // An unread row's blue dot, coming and going with the read mark.
                Rectangle {
                    anchors.centerIn: parent
                    width: IslandNotificationsLook.dotSize
                    height: IslandNotificationsLook.dotSize
                    radius: width / 2
                    color: IslandNotificationsLook.unreadBlue
                    opacity: row.record.unread ? 1 : 0
                    visible: opacity > 0
                    enabled: row.record.unread

                    Behavior on opacity {
                        NumberAnimation {
                            duration: ThemeMotion.spring015.duration
                            easing: ThemeMotion.spring015.easing
                        }
                    }
                }
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandNotificationsLook.rowIconSize
            height: IslandNotificationsLook.rowIconSize

            Image {
                anchors.fill: parent
                visible: row.record.icon !== ""
                source: row.record.icon
                sourceSize.width: 2 * IslandNotificationsLook.rowIconSize
                sourceSize.height: 2 * IslandNotificationsLook.rowIconSize
                asynchronous: true
            }
            IslandBannerGlyph {
                anchors.centerIn: parent
                visible: row.record.icon === ""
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
                    text: row.record.headline
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, row.record.unread ? 1 : 0.75)
                    font.pixelSize: IslandNotificationsLook.headlineFontSize
                    font.weight: row.record.unread ? Font.DemiBold : Font.Medium
                    horizontalAlignment: row.record.headlineRightToLeft ? Text.AlignRight
                                                                     : Text.AlignLeft
                    elide: row.record.headlineRightToLeft ? Text.ElideLeft : Text.ElideRight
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
                        opacity: row.hovered ? 0 : 1
                        visible: opacity > 0
                        enabled: !row.hovered

                        Behavior on opacity {
                            NumberAnimation {
                                duration: IslandNotificationsLook.hoverFade
                                easing.type: Easing.OutQuad
                            }
                        }
                        text: row.record.time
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
                        opacity: row.hovered ? 1 : 0
                        visible: opacity > 0
                        enabled: row.hovered
                        // The pointer's: assistive tools find it as the row's action.
                        Accessible.ignored: true
                        Accessible.name: qsTr("Remove")

                        Behavior on opacity {
                            NumberAnimation {
                                duration: IslandNotificationsLook.hoverFade
                                easing.type: Easing.OutQuad
                            }
                        }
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
                text: row.record.detail
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, row.record.unread ? 0.6 : 0.45)
                font.pixelSize: IslandNotificationsLook.detailFontSize
                horizontalAlignment: row.record.detailRightToLeft ? Text.AlignRight : Text.AlignLeft
                elide: row.record.detailRightToLeft ? Text.ElideLeft : Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
