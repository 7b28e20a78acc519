// The meeting countdown's own panel: a card with, in one row, the progress ring (with the clock
// in its middle) or the state's symbol, the headline over the detail, and the answer buttons.
// The card keeps its size in every language: longer answers stack, a longer detail takes a
// third line and a smaller size before it is elided.
// Everything it shows comes from the view model; the pointer entering and leaving the card is
// reported to it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: view

    required property MeetingCountdownViewModel viewModel

    readonly property color tintColour: viewModel.tint === MeetingCountdownViewModel.Accent ? ThemeColours.link
                                      : viewModel.tint === MeetingCountdownViewModel.Red ? ThemeColours.stopRed
                                      : ThemeColours.textSecondary

    implicitWidth: IslandMeetingsTheme.meetingCountdownWidth
    implicitHeight: IslandMeetingsTheme.meetingCountdownHeight

    Rectangle {
        anchors.fill: parent
        radius: IslandMeetingsTheme.meetingCountdownRadius
        color: IslandMeetingsTheme.meetingCountdownFill
        border.width: 1
        border.color: IslandMeetingsTheme.meetingCountdownEdge
    }

    HoverHandler {
        onHoveredChanged: view.viewModel.hover(hovered)
    }

    Row {
        id: row

        x: IslandMeetingsTheme.meetingCountdownPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandMeetingsTheme.meetingCountdownSpacing

        Item {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            width: IslandMeetingsTheme.meetingCountdownIconFrame
            height: IslandMeetingsTheme.meetingCountdownIconFrame

            Canvas {
                id: ring

                readonly property real fraction: view.viewModel.ringFraction
                readonly property color arc: view.tintColour

                anchors.fill: parent
                visible: view.viewModel.ring
                onFractionChanged: requestPaint()
                onArcChanged: requestPaint()
                onVisibleChanged: requestPaint()

                onPaint: {
                    const context = getContext("2d")
                    const line = IslandMeetingsTheme.meetingCountdownRingWidth
                    const radius = (Math.min(width, height) - line) / 2
                    context.reset()
                    context.lineWidth = line
                    context.strokeStyle = IslandMeetingsTheme.meetingCountdownRingTrack
                    context.beginPath()
                    context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
                    context.stroke()
                    if (fraction <= 0)
                        return
                    // From the top, clockwise.
                    context.strokeStyle = arc
                    context.lineCap = "round"
                    context.beginPath()
                    context.arc(width / 2, height / 2, radius, -Math.PI / 2,
                                -Math.PI / 2 + 2 * Math.PI * fraction)
                    context.stroke()
                }
            }

            Text {
                anchors.centerIn: parent
                visible: view.viewModel.ring
                text: view.viewModel.clock
                color: ThemeColours.textPrimary
                font.family: ThemeType.monospaceFamily
                font.pixelSize: IslandMeetingsTheme.meetingCountdownClockFont
            }

            SymbolIcon {
                anchors.centerIn: parent
                visible: !view.viewModel.ring
                symbol: view.viewModel.symbol
                size: view.viewModel.symbolSize
                color: view.tintColour
            }
        }

        // The headline over the detail, centred as a block. A language whose detail needs more
        // than two lines beside its buttons takes the lines the card's height holds, and a
        // smaller size before anything is elided: the card keeps its size.
        Item {
            id: texts

            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, view.width - 2 * IslandMeetingsTheme.meetingCountdownPadding - icon.width
                            - 2 * row.spacing - buttonRow.width)
            height: view.height - 2 * IslandMeetingsTheme.meetingCountdownTextInset

            Text {
                id: headline

                y: Math.round((texts.height - height - IslandMeetingsTheme.meetingCountdownTextSpacing
                               - detail.contentHeight) / 2)
                width: parent.width
                text: view.viewModel.headline
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: ThemeColours.textPrimary
                font.pixelSize: IslandMeetingsTheme.meetingCountdownHeadlineFont
                font.weight: Font.DemiBold
            }

            Text {
                id: detail

                y: headline.y + headline.height + IslandMeetingsTheme.meetingCountdownTextSpacing
                width: parent.width
                height: texts.height - headline.height - IslandMeetingsTheme.meetingCountdownTextSpacing
                text: view.viewModel.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.round(0.8 * IslandMeetingsTheme.meetingCountdownDetailFont)
                color: ThemeColours.textSecondary
                font.pixelSize: IslandMeetingsTheme.meetingCountdownDetailFont
            }
        }

        // The answers side by side; a language whose answers would take more than half the
        // room beside the icon sets them one over the other, so that the detail keeps its lines.
        Grid {
            id: buttonRow

            readonly property real room: view.width - 2 * IslandMeetingsTheme.meetingCountdownPadding
                                         - icon.width - 2 * row.spacing
            property real naturalWidth: 0

            function measure() {
                let widths = 0
                for (let i = 0; i < buttons.count; ++i) {
                    const button = buttons.itemAt(i)
                    if (button)
                        widths += button.implicitWidth + (i > 0 ? columnSpacing : 0)
                }
                naturalWidth = widths
            }

            anchors.verticalCenter: parent.verticalCenter
            columns: naturalWidth > room / 2 ? 1 : Math.max(1, buttons.count)
            columnSpacing: IslandMeetingsTheme.meetingCountdownButtonSpacing
            rowSpacing: IslandMeetingsTheme.meetingCountdownButtonSpacing
            horizontalItemAlignment: Grid.AlignHCenter

            Repeater {
                id: buttons

                model: view.viewModel.buttons
                onItemAdded: buttonRow.measure()
                onItemRemoved: buttonRow.measure()

                // The small control size: tight padding around an 11-point label.
                PushButton {
                    required property var modelData
                    required property int index

                    text: modelData.label
                    highlighted: modelData.prominent
                    horizontalPadding: ThemeMetrics.spacingM
                    verticalPadding: ThemeMetrics.spacingXs
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    font.pixelSize: IslandMeetingsTheme.meetingCountdownDetailFont
                    font.weight: modelData.prominent ? Font.DemiBold : Font.Normal
                    onImplicitWidthChanged: buttonRow.measure()
                    onClicked: view.viewModel.press(index)
                }
            }
        }
    }
}
