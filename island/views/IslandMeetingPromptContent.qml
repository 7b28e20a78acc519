// The meeting countdown as the island shows it, on the island's card: the progress ring with its
// clock (or the state's symbol), the headline over the detail, a Join button for the meeting's
// web link and the answer buttons, in one row.
// Everything comes from the countdown's view model; the pointer over the card is reported to it.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandCard {
    id: prompt

    required property MeetingCountdownViewModel countdown

    readonly property color tintColour: countdown.tint === "accent" ? Theme.islandSurfaceFill
                                      : countdown.tint === "red" ? Theme.stopRed
                                      : Theme.islandTextSecondary

    HoverHandler {
        onHoveredChanged: prompt.countdown.hover(hovered)
    }

    Row {
        id: row

        x: Theme.meetingCountdownPadding
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.meetingCountdownSpacing

        Item {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            width: Theme.meetingCountdownIconFrame
            height: Theme.meetingCountdownIconFrame

            Canvas {
                readonly property real fraction: prompt.countdown.ringFraction
                readonly property color arc: Theme.islandText

                anchors.fill: parent
                visible: prompt.countdown.ring
                onFractionChanged: requestPaint()
                onVisibleChanged: requestPaint()

                onPaint: {
                    const context = getContext("2d")
                    const line = Theme.meetingCountdownRingWidth
                    const radius = (Math.min(width, height) - line) / 2
                    context.reset()
                    context.lineWidth = line
                    context.strokeStyle = Theme.meetingPromptRingTrack
                    context.beginPath()
                    context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
                    context.stroke()
                    if (fraction <= 0)
                        return
                    context.strokeStyle = prompt.tintColour === Theme.islandSurfaceFill
                                          ? arc : prompt.tintColour
                    context.lineCap = "round"
                    context.beginPath()
                    context.arc(width / 2, height / 2, radius, -Math.PI / 2,
                                -Math.PI / 2 + 2 * Math.PI * fraction)
                    context.stroke()
                }
            }

            Text {
                anchors.centerIn: parent
                visible: prompt.countdown.ring
                text: prompt.countdown.clock
                color: Theme.islandText
                font.family: Theme.monospaceFamily
                font.pixelSize: Theme.meetingCountdownClockFont
            }

            IslandSymbol {
                anchors.centerIn: parent
                visible: !prompt.countdown.ring
                symbol: prompt.countdown.symbol
                size: prompt.countdown.symbolSize
                color: prompt.countdown.tint === "red" ? Theme.stopRed : Theme.islandTextSecondary
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - icon.width - 2 * row.spacing - buttons.width)
            spacing: Theme.meetingCountdownTextSpacing

            Text {
                width: parent.width
                text: prompt.countdown.headline
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.islandText
                font.pixelSize: Theme.meetingCountdownHeadlineFont
                font.weight: Font.DemiBold
            }

            Text {
                width: parent.width
                text: prompt.countdown.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: Theme.islandTextSecondary
                font.pixelSize: Theme.meetingCountdownDetailFont
            }
        }

        Row {
            id: buttons

            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.meetingCountdownButtonSpacing

            IslandCapsuleButton {
                visible: prompt.countdown.joinURL !== ""
                title: qsTr("Join")
                onClicked: prompt.countdown.join()
            }

            Repeater {
                model: prompt.countdown.buttons

                Loader {
                    required property var modelData
                    required property int index

                    sourceComponent: modelData.prominent ? prominentButton : plainButton

                    Component {
                        id: prominentButton

                        IslandProminentCapsule {
                            title: modelData.label
                            tint: Theme.islandSurfaceFill
                            // White reads on the dark fill; the capsule draws black on light tints.
                            contentColor: Theme.islandText
                            onClicked: prompt.countdown.press(index)
                        }
                    }

                    Component {
                        id: plainButton

                        IslandCapsuleButton {
                            title: modelData.label
                            onClicked: prompt.countdown.press(index)
                        }
                    }
                }
            }
        }
    }
}
