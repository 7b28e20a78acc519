// The meeting-soon peek: the meeting-soon strip in the island's band and, hanging 12 points from
// it while a meeting is announced, a card 16 points in on either side: the meeting's symbol on a
// meeting-blue disc, its title over its time line, and Dismiss; below, Join (with a conference
// link) and Record (for a meeting with a link or other attendees). A click elsewhere on the card
// opens the Meetings page at the meeting.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel (or a picture's stand-in), handed over by the slot once the peek is
    // made: its meetingSoon, attachedAtTop and peekStripHeight are read.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null && peek.viewModel.meetingSoon !== null

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property IslandMeetingSoonModel soon: peek.viewModel.meetingSoon

            atBottom: !peek.viewModel.attachedAtTop
            gap: IslandMeetingsTheme.soonPeekGap
            strip: IslandMeetingSoonStrip {
                width: stack.width
                height: peek.viewModel.peekStripHeight
                soon: stack.soon
            }
            content: Item {
                width: stack.width
                height: stack.soon.hasEvent ? card.implicitHeight : 0
                visible: stack.soon.hasEvent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Open the Meetings page")
                Accessible.onPressAction: stack.soon.showPage()

                // Under the buttons, so that they keep their own clicks.
                TapHandler {
                    onTapped: stack.soon.showPage()
                }

                Column {
                    id: card

                    x: IslandMeetingsTheme.peekInset
                    width: parent.width - 2 * x
                    spacing: IslandMeetingsTheme.peekLines

                    Row {
                        width: parent.width
                        spacing: IslandMeetingsTheme.soonCardGap

                        Rectangle {
                            id: disc

                            anchors.verticalCenter: parent.verticalCenter
                            width: IslandMeetingsTheme.soonDisc
                            height: width
                            radius: width / 2
                            color: ThemeColours.islandMeetingBlue

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: stack.soon.symbol
                                size: IslandMeetingsTheme.soonDiscSymbol
                                weight: Font.DemiBold
                                color: ThemeColours.islandCapsuleContent
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - disc.width - dismiss.width - 2 * parent.spacing
                            spacing: IslandMeetingsTheme.wordsGap

                            Text {
                                width: parent.width
                                text: stack.soon.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: ThemeColours.islandText
                                font.pixelSize: IslandMeetingsTheme.headlineFont
                                font.weight: Font.DemiBold
                            }
                            Text {
                                width: parent.width
                                text: stack.soon.timeLine
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                                font.pixelSize: IslandMeetingsTheme.detailFont
                            }
                        }
                        IslandIconButton {
                            id: dismiss

                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "xmark"
                            size: IslandMeetingsTheme.soonDismissSymbol
                            help: qsTr("Dismiss")
                            onClicked: stack.soon.dismiss()
                        }
                    }
                    Row {
                        height: IslandMeetingsTheme.buttonsHeight
                        spacing: IslandMeetingsTheme.buttonsGap

                        IslandProminentCapsule {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: stack.soon.joinShown
                            title: qsTr("Join")
                            symbol: "video.fill"
                            tint: ThemeColours.islandMeetingBlue
                            onClicked: stack.soon.join()
                        }
                        IslandCapsuleButton {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: stack.soon.recordShown
                            title: qsTr("Record")
                            symbol: "record.circle"
                            onClicked: stack.soon.record()
                        }
                    }
                }
            }
        }
    }
}
