// The island's Notifications page: the programs that sent the mirrored notifications beside the
// chosen program's notifications, with the list's unread count, Mark All as Read and Clear (Clear
// All, once pressed, for 4 seconds); or, with nothing mirrored yet, a card saying that the list
// lasts until Korvane quits; or, while the mirror is off, a card saying so with Turn On.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandNotificationsPageModel notifications: viewModel ? viewModel.notifications
                                                                            : null
    readonly property bool mirrorOff: notifications !== null && notifications.mirrorOff

    implicitWidth: 784
    implicitHeight: 300
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Notifications")

    // The island's card, sized by the page (IslandCard takes its size from its content, which
    // here fills it).
    component PageCard: Item {
        default property alias content: cardBody.data

        IslandCardBackground {
            anchors.fill: parent
        }
        Item {
            id: cardBody

            anchors.fill: parent
        }
    }

    PageCard {
        anchors.fill: parent
        visible: page.notifications === null || page.notifications.empty || page.mirrorOff

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * IslandNotificationsLook.emptyInset
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "bell.slash"
                size: IslandNotificationsLook.emptySymbolSize
                weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.mirrorOff ? qsTr("Notifications at the Top of the Screen Are Off")
                                     : qsTr("No Notifications")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: ThemeColours.islandText
                font.pixelSize: IslandNotificationsLook.emptyTitleFontSize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.mirrorOff
                      ? qsTr("Turn them on to see your apps' notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.")
                      : qsTr("Notifications that come to the top of the screen are listed here until Korvane quits.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                font.pixelSize: ThemeType.fontCallout
                wrapMode: Text.Wrap
            }
            IslandCapsuleButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.mirrorOff
                title: qsTr("Turn On")
                symbol: "bell.badge"
                onClicked: page.notifications.turnMirrorOn()
            }
        }
    }

    Row {
        anchors.fill: parent
        visible: page.notifications !== null && !page.notifications.empty && !page.mirrorOff
        spacing: IslandNotificationsLook.columnGap

        PageCard {
            width: IslandNotificationsLook.appColumnWidth
            height: parent.height

            ListView {
                // Qt's unseen highlight jumps: its glide kept the window drawing.
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                anchors.margins: ThemeMetrics.spacingS
                clip: true
                spacing: ThemeMetrics.spacingXxs
                model: page.notifications ? page.notifications.appModel : null
                ScrollBar.vertical: ScrollBar {}

                delegate: IslandNotificationAppRow {
                    required property var row
                    required property int index

                    width: ListView.view.width
                    entry: row
                    onClicked: page.notifications.selectApp(index)
                }
            }
        }

        PageCard {
            width: parent.width - IslandNotificationsLook.appColumnWidth
                   - IslandNotificationsLook.columnGap
            height: parent.height

            Column {
                anchors.fill: parent
                anchors.margins: ThemeMetrics.spacingM
                spacing: ThemeMetrics.spacingXs

                Row {
                    id: header

                    x: ThemeMetrics.spacingS
                    width: parent.width - 2 * ThemeMetrics.spacingS
                    height: IslandNotificationsLook.headerHeight
                    spacing: ThemeMetrics.spacingM

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        // The spacer before the buttons is at least 6, with the 8 either side.
                        width: Math.min(implicitWidth, header.width - unread.width - actions.width
                                        - 3 * ThemeMetrics.spacingM - ThemeMetrics.spacingS)
                        text: page.notifications ? page.notifications.title : ""
                        textFormat: Text.PlainText
                        color: ThemeColours.islandText
                        font.pixelSize: IslandNotificationsLook.headerTitleFontSize
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        id: unread

                        anchors.verticalCenter: parent.verticalCenter
                        visible: text !== ""
                        text: page.notifications ? page.notifications.unreadText : ""
                        textFormat: Text.PlainText
                        color: IslandNotificationsLook.unreadBlue
                        font.pixelSize: IslandNotificationsLook.countFontSize
                        font.weight: Font.DemiBold
                    }
                    Item {
                        width: header.width - x - actions.width
                        height: 1
                    }
                    Row {
                        id: actions

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ThemeMetrics.spacingM

                        IslandNotificationsTextButton {
                            visible: page.notifications !== null
                                     && page.notifications.showsMarkAllRead
                            title: qsTr("Mark All as Read")
                            onClicked: page.notifications.markAllRead()
                        }
                        IslandNotificationsTextButton {
                            visible: page.notifications !== null
                                     && !page.notifications.confirmingClear
                            title: qsTr("Clear")
                            onClicked: page.notifications.clear()
                        }
                        // Clear All in Clear's place, growing from nine tenths at its trailing
                        // edge as it fades in on its 0.2 s spring, and shrinking back as it goes;
                        // pressed, it goes at once.
                        IslandConfirmationReveal {
                            id: clearAllReveal

                            anchors.verticalCenter: parent.verticalCenter
                            shown: page.notifications !== null
                                   && page.notifications.confirmingClear
                            width: shown || opacity > 0 ? implicitWidth : 0

                        IslandButton {
                            id: clearAll

                            kind: IslandButtonStyle.Capsule
                            Accessible.name: qsTr("Clear All")
                            onClicked: {
                                clearAllReveal.goAtOnce()
                                page.notifications.clearAll()
                            }

                            contentItem: Rectangle {
                                implicitWidth: clearAllText.implicitWidth
                                               + 2 * IslandNotificationsLook.clearAllPadding
                                implicitHeight: IslandNotificationsLook.clearAllHeight
                                radius: height / 2
                                color: IslandNotificationsLook.clearAllRed

                                Text {
                                    id: clearAllText

                                    anchors.centerIn: parent
                                    text: qsTr("Clear All")
                                    color: ThemeColours.islandText
                                    font.pixelSize: IslandNotificationsLook.countFontSize
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                        }
                    }
                }

                ListView {
                    // Qt's unseen highlight jumps: its glide kept the window drawing.
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    width: parent.width
                    height: parent.height - header.height - parent.spacing
                    clip: true
                    spacing: ThemeMetrics.spacingXxs
                    model: page.notifications ? page.notifications.rowModel : null
                    ScrollBar.vertical: ScrollBar {}

                    // A removed row fades out on the removal's 0.2 s spring as the rows below it
                    // move up on the same.
                    remove: Transition {
                        // Fading out, it takes no input.
                        PropertyAction {
                            property: "enabled"
                            value: false
                        }
                        NumberAnimation {
                            property: "opacity"
                            to: 0
                            duration: ThemeMotion.spring020.duration
                            easing: ThemeMotion.spring020.easing
                        }
                    }
                    displaced: Transition {
                        NumberAnimation {
                            property: "y"
                            duration: ThemeMotion.spring020.duration
                            easing: ThemeMotion.spring020.easing
                        }
                    }

                    delegate: IslandNotificationRow {
                        id: shownRow

                        required property var row

                        width: ListView.view.width
                        record: shownRow.row
                        onOpened: page.notifications.open(shownRow.row.id)
                        onToggled: page.notifications.toggleRead(shownRow.row.id)
                        onRemoved: page.notifications.remove(shownRow.row.id)
                    }
                }
            }
        }
    }
}
