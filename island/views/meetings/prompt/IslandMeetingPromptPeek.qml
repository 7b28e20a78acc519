// The meeting prompt's peek: a card hanging 10 points from the resting island's band (below it at
// the top edge, above it at the bottom edge), 16 points in on either side: the icon and the words
// on one line, the buttons filling a line of their own below. The pointer over it is reported to
// the countdown, which holds a due hide while it rests there.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel (or a picture's stand-in), handed over by the slot once the peek is
    // made: its meetingPrompt, attachedAtTop and peekStripHeight are read.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null && peek.viewModel.meetingPrompt !== null

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property IslandMeetingPromptModel prompt: peek.viewModel.meetingPrompt

            atBottom: !peek.viewModel.attachedAtTop
            gap: IslandMeetingsTheme.peekGap
            strip: Item {
                width: stack.width
                height: peek.viewModel.peekStripHeight
            }
            content: Item {
                width: stack.width
                height: lines.implicitHeight

                HoverHandler {
                    onHoveredChanged: stack.prompt.hover(hovered)
                }

                Column {
                    id: lines

                    x: IslandMeetingsTheme.peekInset
                    width: parent.width - 2 * x
                    spacing: IslandMeetingsTheme.peekLines

                    Row {
                        width: parent.width
                        spacing: IslandMeetingsTheme.spacing

                        IslandMeetingPromptIcon {
                            id: peekIcon

                            anchors.verticalCenter: parent.verticalCenter
                            prompt: stack.prompt
                        }
                        IslandMeetingPromptWords {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - peekIcon.width - parent.spacing
                            prompt: stack.prompt
                        }
                    }
                    IslandMeetingPromptButtons {
                        width: parent.width
                        prompt: stack.prompt
                        together: false
                    }
                }
            }
        }
    }
}
