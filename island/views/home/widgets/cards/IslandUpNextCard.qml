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
    readonly property real padding: compact ? IslandHomeTheme.upNextPaddingCompact
                                            : IslandHomeTheme.upNextPadding
    readonly property real stateSymbol: compact ? IslandHomeTheme.upNextStateSymbolCompact
                                                : IslandHomeTheme.upNextStateSymbol

    Component.onCompleted: face.setShown(true)
    Component.onDestruction: face.setShown(false)

    IslandWidgetHeader {
        id: header

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        symbol: card.face.symbol
        tint: card.face.tint
        title: card.face.title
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
            spacing: IslandHomeTheme.upNextStateGap

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.face.connectNote === ""
                symbol: "calendar.badge.exclamationmark"
                size: card.stateSymbol
                color: IslandHomeTheme.upNextStateSymbolColor
            }
            IslandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandHomeTheme.upNextConnectHeight / 2
                Accessible.name: qsTr("Connect Calendar")
                onClicked: card.face.connectCalendar()

                contentItem: Rectangle {
                    implicitWidth: Math.min(connectLabel.implicitWidth + 2 * ThemeMetrics.spacingL,
                                            middle.width)
                    implicitHeight: Math.max(IslandHomeTheme.upNextConnectHeight,
                                             connectLabel.implicitHeight + 2 * ThemeMetrics.spacingXs)
                    radius: IslandHomeTheme.upNextConnectHeight / 2
                    color: IslandHomeTheme.upNextConnectFill

                    Text {
                        id: connectLabel

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, middle.width - 2 * ThemeMetrics.spacingL)
                        text: qsTr("Connect Calendar")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: card.compact ? 2 : 1
                        font.pixelSize: IslandHomeTheme.upNextButtonText
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: IslandHomeTheme.upNextButtonText * 0.85
                        color: ThemeColours.islandText
                    }
                }
            }
            Text {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: card.face.connectNote
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                maximumLineCount: card.compact ? 3 : 4
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontCaption
                color: IslandHomeTheme.upNextEmptyTextColor
            }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width
            visible: card.face.cardState === "empty"
            spacing: IslandHomeTheme.upNextStateGap

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "calendar.badge.checkmark"
                size: card.stateSymbol
                color: IslandHomeTheme.upNextStateSymbolColor
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Nothing scheduled")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandHomeTheme.upNextEmptyText
                font.weight: Font.Medium
                color: IslandHomeTheme.upNextEmptyTextColor
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: card.face.cardState === "item"
            spacing: IslandHomeTheme.upNextItemGap

            Item {
                width: parent.width
                height: Math.max(IslandHomeTheme.upNextJoinHeight, badgeRow.height)

                // The badge keeps clear of the Join capsule: a narrow card shrinks it a little,
                // then gives it a second line, rather than running it into the button or
                // cutting the time short.
                Row {
                    id: badgeRow

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (joinButton.visible ? joinButton.width
                                                                + ThemeMetrics.spacingS : 0)
                    spacing: IslandHomeTheme.upNextBadgeGap

                    Rectangle {
                        id: liveDot

                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.face.live
                        width: IslandHomeTheme.upNextLiveDot
                        height: IslandHomeTheme.upNextLiveDot
                        radius: width / 2
                        color: IslandHomeTheme.upNextLiveGreen
                    }
                    IslandWidgetFittedText {
                        anchors.verticalCenter: parent.verticalCenter
                        room: Math.max(0, badgeRow.width - (liveDot.visible ? liveDot.width
                                                                              + badgeRow.spacing
                                                                            : 0))
                        fullPixelSize: IslandHomeTheme.upNextBadgeText
                        smallestPixelSize: Math.floor(IslandHomeTheme.upNextBadgeText * 0.85)
                        text: card.face.badge
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.weight: Font.DemiBold
                        color: card.face.live ? IslandHomeTheme.upNextLiveGreen
                                              : IslandHomeTheme.upNextBadgeColor
                    }
                }

                IslandButton {
                    id: joinButton

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.face.canJoin
                    kind: IslandButtonStyle.Capsule
                    Accessible.name: qsTr("Join")
                    onClicked: card.face.join()
                    // Named in its tip in both layouts: the compact one shows the symbol alone.
                    HoverToolTip {
                        control: joinButton
                        hovering: joinButton.hovered
                        text: qsTr("Join")
                    }

                    contentItem: Rectangle {
                        implicitWidth: joinRow.implicitWidth
                                       + 2 * (card.compact ? IslandHomeTheme.upNextJoinPaddingCompact
                                                           : IslandHomeTheme.upNextJoinPadding)
                        implicitHeight: IslandHomeTheme.upNextJoinHeight
                        radius: height / 2
                        color: IslandHomeTheme.upNextJoinFill

                        Row {
                            id: joinRow

                            anchors.centerIn: parent
                            spacing: ThemeMetrics.spacingXs

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "video.fill"
                                size: IslandHomeTheme.upNextJoinSymbol
                                weight: Font.Bold
                                color: ThemeColours.islandText
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !card.compact
                                text: qsTr("Join")
                                textFormat: Text.PlainText
                                font.pixelSize: IslandHomeTheme.upNextButtonText
                                font.weight: Font.DemiBold
                                color: ThemeColours.islandText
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
                font.pixelSize: card.compact ? IslandHomeTheme.upNextTitleCompact
                                             : IslandHomeTheme.upNextTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: card.face.laterToday
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.upNextLaterText
                font.weight: Font.Medium
                color: IslandHomeTheme.upNextLaterColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
