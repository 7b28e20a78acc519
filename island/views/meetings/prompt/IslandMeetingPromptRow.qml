// The meeting prompt's row in the open island, 60 points high and 12 in on either side: the icon,
// the words, at least 8 points of space and the buttons side by side at the row's end, on white
// at 8% with a 1-point border in the state's colour at 50%. The pointer over it is reported to
// the countdown.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // The IslandViewModel (or a picture's stand-in), handed over by the slot once the row is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: row.viewModel !== null && row.viewModel.meetingPrompt !== null

        sourceComponent: Rectangle {
            id: card

            readonly property IslandMeetingPromptModel prompt: row.viewModel.meetingPrompt

            radius: IslandMeetingsTheme.rowRadius
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)
            border.width: 1
            border.color: ThemeColours.withAlpha(ThemeColourRoles.islandMeetingColour(prompt.borderColour), 0.5)

            HoverHandler {
                onHoveredChanged: card.prompt.hover(hovered)
            }

            IslandMeetingPromptIcon {
                id: rowIcon

                x: IslandMeetingsTheme.rowInset
                anchors.verticalCenter: parent.verticalCenter
                prompt: card.prompt
            }
            IslandMeetingPromptWords {
                x: rowIcon.x + rowIcon.width + IslandMeetingsTheme.spacing
                width: Math.max(0, rowButtons.x - IslandMeetingsTheme.rowMinimumGap
                                   - IslandMeetingsTheme.spacing - x)
                anchors.verticalCenter: parent.verticalCenter
                prompt: card.prompt
            }
            IslandMeetingPromptButtons {
                id: rowButtons

                x: parent.width - IslandMeetingsTheme.rowInset - width
                width: implicitWidth
                anchors.verticalCenter: parent.verticalCenter
                prompt: card.prompt
                together: true
            }
        }
    }
}
