// The Up Next widget's card: the widget's header, then in the middle between it and the bottom
// edge the connect block ("Connect Calendar"), the empty block ("Nothing scheduled") or the
// meeting: its time badge with the Join capsule at the row's end, its title (two lines at most)
// and, in the full card, the meetings later today. What it shows comes from the widget's model;
// the card ticks the service only while it is on screen.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the ids used inside the blocks' components.
// The content items it gives its buttons carry ids and so are made at once, not deferred.
// qmllint disable unqualified deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    // An IslandUpNextWidgetModel.
    required property var face
    readonly property bool compact: face.compact
    readonly property real padding: compact ? Theme.islandUpNextPaddingCompact
                                            : Theme.islandUpNextPadding
    readonly property real stateSymbol: compact ? Theme.islandUpNextStateSymbolCompact
                                                : Theme.islandUpNextStateSymbol

    Component.onCompleted: face.setShown(true)
    Component.onDestruction: face.setShown(false)

    Row {
        id: header

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.spacingS

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.islandUpNextHeaderSymbolWidth
            symbol: card.face.symbol
            size: Theme.islandUpNextHeaderSymbol
            weight: Font.DemiBold
            color: card.face.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.face.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.islandHomeWidgetTitle
            font.weight: Font.DemiBold
            color: Theme.islandHomeWidgetTitleColor
            maximumLineCount: 1
        }
    }

    // The state block, centred between the header and the bottom edge.
    Item {
        id: middle

        x: card.padding
        y: header.y + header.height
        width: card.width - 2 * card.padding
        height: card.height - y - card.padding

        Column {
            anchors.centerIn: parent
            width: parent.width
            visible: card.face.cardState === "connect"
            spacing: Theme.spacingS

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "calendar.badge.exclamationmark"
                size: card.stateSymbol
                color: Theme.islandUpNextStateSymbolColor
            }
            IslandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                kind: IslandButtonStyle.Rounded
                cornerRadius: Theme.islandUpNextConnectHeight / 2
                Accessible.name: qsTr("Connect Calendar")
                onClicked: card.face.connectCalendar()

                contentItem: Rectangle {
                    implicitWidth: Math.min(connectLabel.implicitWidth + 2 * Theme.spacingL,
                                            middle.width)
                    implicitHeight: Math.max(Theme.islandUpNextConnectHeight,
                                             connectLabel.implicitHeight + 2 * Theme.spacingXs)
                    radius: Theme.islandUpNextConnectHeight / 2
                    color: Theme.islandUpNextConnectFill

                    Text {
                        id: connectLabel

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, middle.width - 2 * Theme.spacingL)
                        text: qsTr("Connect Calendar")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: card.compact ? 2 : 1
                        font.pixelSize: Theme.islandUpNextButtonText
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.islandUpNextButtonText * 0.85
                        color: Theme.islandText
                    }
                }
            }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width
            visible: card.face.cardState === "empty"
            spacing: Theme.spacingS

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "calendar.badge.checkmark"
                size: card.stateSymbol
                color: Theme.islandUpNextStateSymbolColor
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Nothing scheduled")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Theme.islandUpNextEmptyText
                font.weight: Font.Medium
                color: Theme.islandUpNextEmptyTextColor
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: card.face.cardState === "item"
            spacing: Theme.spacingXxs

            Item {
                width: parent.width
                height: Theme.islandUpNextJoinHeight

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingXs

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.face.live
                        width: Theme.islandUpNextLiveDot
                        height: Theme.islandUpNextLiveDot
                        radius: width / 2
                        color: Theme.islandUpNextLiveGreen
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.face.badge
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: Theme.islandUpNextBadgeText
                        font.weight: Font.DemiBold
                        color: card.face.live ? Theme.islandUpNextLiveGreen
                                              : Theme.islandUpNextBadgeColor
                    }
                }

                IslandButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.face.canJoin
                    kind: IslandButtonStyle.Capsule
                    Accessible.name: qsTr("Join")
                    onClicked: card.face.join()

                    contentItem: Rectangle {
                        implicitWidth: joinRow.implicitWidth
                                       + 2 * (card.compact ? Theme.spacingS : Theme.spacingM)
                        implicitHeight: Theme.islandUpNextJoinHeight
                        radius: height / 2
                        color: Theme.islandUpNextJoinFill

                        Row {
                            id: joinRow

                            anchors.centerIn: parent
                            spacing: Theme.spacingXs

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "video.fill"
                                size: Theme.islandUpNextJoinSymbol
                                weight: Font.Bold
                                color: Theme.islandText
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !card.compact
                                text: qsTr("Join")
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.islandUpNextButtonText
                                font.weight: Font.DemiBold
                                color: Theme.islandText
                            }
                        }
                    }
                }
            }
            Text {
                width: parent.width
                text: card.face.meetingTitle
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: card.compact ? Theme.islandUpNextTitleCompact
                                             : Theme.islandUpNextTitle
                font.weight: Font.DemiBold
                color: Theme.islandText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: card.face.laterToday
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandUpNextLaterText
                font.weight: Font.Medium
                color: Theme.islandUpNextLaterColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
